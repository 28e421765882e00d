#pragma once
#include <algorithm>
#include <deque>
#include <numeric>
#include <vector>

// The order the lists' exchange sort leaves,
//
//     for i = 1..n: for j = i + 1..n: when key(i) > key(j), swap positions i and j,
//
// without its n²/2 comparisons. That sort is not stable, and the order it leaves among equal
// keys is what the operator sees, so a plain sort will not do. What it does to equal keys can
// be worked out from two facts about one pass i: it moves the first smallest key of positions
// i..n to position i, and each key it picks up on the way (each one smaller than every key
// before it) goes to the place of the next one picked up. Hence:
//  - the elements with keys <= v end in the order the exchange sort gives to that
//    subsequence alone; larger keys never change it;
//  - within that subsequence an element of key v moves only while it stands first among the
//    elements not yet placed, and then to the place of the first smaller key after it.
// So the elements of one key value keep their initial order, except that every smaller key
// that comes after the first of them turns them by one: take the equal elements in their
// initial order, and before adding the ones that have c smaller keys in front of them, turn
// the ones gathered so far (first to last) once for every smaller key since the previous
// addition; at the end turn them once for every smaller key left.
//
// mindre(a, b): the key of element a is less than the key of element b, a strict weak order
// (no NaN). Returns the elements 0..n-1 in the order the exchange sort leaves them.
template <class Mindre>
std::vector<int> Bytteorden(int n, Mindre mindre)
{
    std::vector<int> orden(size_t(std::max(n, 0)));
    std::iota(orden.begin(), orden.end(), 0);
    if (n < 2)
        return orden;
    std::stable_sort(orden.begin(), orden.end(), mindre);
    // How many elements with a smaller key stand before each element (a Fenwick tree over the
    // initial positions, filled one key value at a time).
    std::vector<int> tre(size_t(n) + 1, 0);
    auto leggTil = [&](int i) {
        for (++i; i <= n; i += i & -i)
            ++tre[size_t(i)];
    };
    auto foran = [&](int i) {
        int s = 0;
        for (; i > 0; i -= i & -i)
            s += tre[size_t(i)];
        return s;
    };
    std::deque<int> like;
    for (int g = 0; g < n;) {
        int h = g + 1;
        while (h < n && !mindre(orden[size_t(g)], orden[size_t(h)]))
            ++h;
        if (h - g > 1) {
            like.clear();
            int forrige = 0;
            auto snu = [&](int ganger) {
                ganger %= int(like.size());
                while (ganger-- > 0) {
                    like.push_back(like.front());
                    like.pop_front();
                }
            };
            for (int i = g; i < h; ++i) {
                const int c = foran(orden[size_t(i)]);
                if (!like.empty())
                    snu(c - forrige);
                like.push_back(orden[size_t(i)]);
                forrige = c;
            }
            snu(g - forrige); // g elements in all have a smaller key
            std::copy(like.begin(), like.end(), orden.begin() + g);
        }
        for (int i = g; i < h; ++i)
            leggTil(orden[size_t(i)]);
        g = h;
    }
    return orden;
}
