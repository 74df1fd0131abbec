#pragma once

#include <cstddef>
#include <cstdint>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

// What every fuzz target shares: the input as bytes, and a private folder, emptied for each
// input, where the readers find it under the name they look for.
namespace morv::fuzz {

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The first byte chooses among `choices` variants of a target; the rest is the file.
struct Choice {
    int variant = 0;
    QByteArray rest;
};

inline Choice chooseVariant(const QByteArray& input, int choices) {
    if (input.isEmpty())
        return {};
    return {std::uint8_t(input[0]) % choices, input.mid(1)};
}

class FuzzFolder {
  public:
    FuzzFolder() { QDir().mkpath(path()); }

    // The folder, ending in "/".
    QString path() const { return m_root.path() + QStringLiteral("/in/"); }

    void clear() {
        QDir(path()).removeRecursively();
        QDir().mkpath(path());
    }

    // Writes `bytes` as `name` in the folder (a name may hold subfolders) and gives its path.
    QString write(const QString& name, const QByteArray& bytes) const {
        const QString file = path() + name;
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(bytes);
        return file;
    }

  private:
    QTemporaryDir m_root;
};

} // namespace morv::fuzz
