#pragma once

#include <QString>

// A folder that cannot be listed looks empty to QDir; the commands that read a folder ask here
// first, so that a wrong or unreadable folder is told and not taken for one without files.
namespace morv {

// Why the files of `folder` cannot be listed, in the form "PATH: reason" (it does not exist, is
// not a folder, may not be read); empty when they can.
QString folderReadRefusal(const QString& folder);

} // namespace morv
