#pragma once

#include <QString>

// True when the folder (its path below the recipe folder, either separator; empty for the
// recipe folder itself) lies in the recipe folder, links resolved, and no link on the way
// there is one the tree leaves unfollowed: a link is followed only when it stays in the recipe
// folder and leads neither to the folder holding it nor above. A part that does not exist
// yet ends the walk: the folders above it decide. A part "." or ".." never passes.
bool DrogaWKsiazce(const QString& wzgledna, const QString& folderPrzepisow);
