#pragma once

struct Competition;

// Empties what lies past the competition's counts: rows past its participants, places past its
// finish, classes past its class count. A competition file holds none of it, so a copy that is
// to match the file it reads back as (the journal's base copy) is tidied first.
void RyddUtenforAntall(Competition& k);
