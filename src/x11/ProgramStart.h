#pragma once

#include <QString>

namespace morv {

// Starts the program file `path` detached, with its folder as the working folder: a Windows
// program (a file that begins with "MZ") as `wine <file>`, any other executable file directly.
// False when the file is missing, neither kind, or could not be started.
bool startProgramInItsFolder(const QString& path);

} // namespace morv
