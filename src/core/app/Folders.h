#pragma once

#include <QString>

namespace morv {

// Creates every folder along `path` that does not exist yet, outermost first. The path is
// absolute ("/home/u/pat/data"); trailing blanks are ignored. Errors are swallowed and the result
// is always true: a caller that needs the folder checks it afterwards.
bool MakeFolders(const QString& path);

} // namespace morv
