#pragma once
#include <QString>

// True when a and b are the very same string: the same shared characters and length. Equal
// texts in two strings of their own are not the same string. A cell changed after a copy of
// it was kept is always a string of its own (the copy holds the old characters, so writing to
// the cell copies them first), which is what lets a kept copy tell an unchanged cell quickly.
inline bool SammeStreng(const QString& a, const QString& b)
{
    return a.constData() == b.constData() && a.size() == b.size();
}
