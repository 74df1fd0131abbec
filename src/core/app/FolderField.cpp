#include "FolderField.h"

#include "app/FileLookup.h"

namespace morv {

QString folderFromField(const QString& text) {
    const QString folder = withTrailingSeparator(text.trimmed());
    return folder == u"/" ? QString() : folder;
}

QString browseStartFolder(const QString& setting) {
    return setting.endsWith(u'/') ? setting.chopped(1) : setting;
}

} // namespace morv
