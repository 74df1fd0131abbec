#pragma once

#include <QString>

// The two rules every folder field of the settings dialogs follows.
namespace morv {

// The folder a field's text stands for: trimmed, with "/" at its end; a field holding nothing
// but "/" (or nothing at all) stands for no folder, the empty text.
QString folderFromField(const QString& text);

// Where the folder dialog of a "参照" button opens: the stored folder setting without its
// final "/".
QString browseStartFolder(const QString& setting);

} // namespace morv
