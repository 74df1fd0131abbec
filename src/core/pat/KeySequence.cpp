#include "KeySequence.h"

#include <algorithm>
#include <utility>

namespace morv {
namespace {

struct KeyName {
    QStringView name;
    NamedKey key;
};

constexpr KeyName kKeyNames[] = {
    {u"ENTER", NamedKey::Enter},
    {u"TAB", NamedKey::Tab},
    {u"ESC", NamedKey::Escape},
    {u"ESCAPE", NamedKey::Escape},
    {u"BACKSPACE", NamedKey::Backspace},
    {u"BS", NamedKey::Backspace},
    {u"BKSP", NamedKey::Backspace},
    {u"DELETE", NamedKey::Delete},
    {u"DEL", NamedKey::Delete},
    {u"INSERT", NamedKey::Insert},
    {u"INS", NamedKey::Insert},
    {u"HOME", NamedKey::Home},
    {u"END", NamedKey::End},
    {u"PGUP", NamedKey::PageUp},
    {u"PGDN", NamedKey::PageDown},
    {u"UP", NamedKey::Up},
    {u"DOWN", NamedKey::Down},
    {u"LEFT", NamedKey::Left},
    {u"RIGHT", NamedKey::Right},
    {u"F1", NamedKey::F1},
    {u"F2", NamedKey::F2},
    {u"F3", NamedKey::F3},
    {u"F4", NamedKey::F4},
    {u"F5", NamedKey::F5},
    {u"F6", NamedKey::F6},
    {u"F7", NamedKey::F7},
    {u"F8", NamedKey::F8},
    {u"F9", NamedKey::F9},
    {u"F10", NamedKey::F10},
    {u"F11", NamedKey::F11},
    {u"F12", NamedKey::F12},
};

// Characters the notation gives a meaning of its own; typed, each stands in braces.
constexpr QStringView kReserved = u"+^%~(){}[]";

std::optional<NamedKey> namedKey(QStringView name) {
    for (const KeyName& k : kKeyNames) {
        if (name.compare(k.name, Qt::CaseInsensitive) == 0)
            return k.key;
    }
    return std::nullopt;
}

// Reads key notation front to back; the first fault ends it with a message that names the place.
class NotationReader {
  public:
    explicit NotationReader(QStringView notation) : text_(notation) {}

    std::optional<std::vector<KeyAction>> read(QString& error) {
        while (pos_ < text_.size()) {
            if (!step()) {
                error = error_;
                return std::nullopt;
            }
        }
        if (pending_.any()) {
            fail(QStringLiteral("修飾キーの後にキーがありません"));
            error = error_;
            return std::nullopt;
        }
        return std::move(actions_);
    }

  private:
    bool step() {
        const QChar c = text_[pos_];
        if (c == u'+' || c == u'^' || c == u'%')
            return modifier(c);
        if (c == u'{')
            return braced();
        if (kReserved.contains(c))
            return fail(QStringLiteral("「%1」は{}で囲んでください").arg(c));
        ++pos_;
        add(std::nullopt, c, 1);
        return true;
    }

    bool modifier(QChar c) {
        bool& held = c == u'+' ? pending_.shift : c == u'^' ? pending_.control : pending_.alt;
        if (held)
            return fail(QStringLiteral("修飾キー「%1」が重なっています").arg(c));
        held = true;
        ++pos_;
        return true;
    }

    // "{NAME}", "{NAME count}", "{c}" or "{c count}"; "{}}" types "}".
    bool braced() {
        const qsizetype close = text_.indexOf(u'}', pos_ + 2);
        if (pos_ + 1 >= text_.size() || close < 0)
            return fail(QStringLiteral("「}」がありません"));
        const QStringView inside = text_.mid(pos_ + 1, close - pos_ - 1);
        QStringView name = inside;
        int count = 1;
        const qsizetype blank = inside.lastIndexOf(u' ');
        if (inside.size() > 1 && blank >= 0) {
            name = inside.first(blank);
            if (!readCount(inside.mid(blank + 1), count))
                return false;
        }
        if (name.size() == 1) {
            add(std::nullopt, name.front(), count);
        } else if (const std::optional<NamedKey> key = namedKey(name)) {
            add(key, QChar(), count);
        } else {
            return fail(QStringLiteral("キー名「%1」はありません").arg(name));
        }
        pos_ = close + 1;
        return true;
    }

    bool readCount(QStringView digits, int& count) {
        const bool allDigits =
            !digits.isEmpty() && std::all_of(digits.begin(), digits.end(),
                                             [](QChar d) { return d >= u'0' && d <= u'9'; });
        if (!allDigits)
            return fail(QStringLiteral("回数「%1」は数字ではありません").arg(digits));
        bool ok = false;
        const int value = digits.toInt(&ok);
        if (!ok || value > kMaxKeyRepeat)
            return fail(
                QStringLiteral("回数 %1 は%2を超えています").arg(digits).arg(kMaxKeyRepeat));
        count = value;
        return true;
    }

    void add(std::optional<NamedKey> key, QChar character, int count) {
        // Under a modifier a letter means its key, not the capital it would type with Shift.
        if (!key && pending_.any())
            character = character.toLower();
        actions_.push_back({key, character, pending_, count});
        pending_ = {};
    }

    bool fail(const QString& what) {
        error_ = QStringLiteral("キー指定「%1」の%2文字目: %3").arg(text_).arg(pos_ + 1).arg(what);
        return false;
    }

    QStringView text_;
    qsizetype pos_ = 0;
    KeyModifiers pending_;
    std::vector<KeyAction> actions_;
    QString error_;
};

// The notation that types `text` as it stands.
QString notationOf(QStringView text) {
    QString notation;
    for (QChar c : text) {
        if (kReserved.contains(c))
            notation += u'{' + QString(c) + u'}';
        else
            notation += c;
    }
    return notation;
}

std::vector<KeyAction> charactersOf(QStringView text) {
    std::vector<KeyAction> actions;
    for (QChar c : text)
        actions.push_back({std::nullopt, c, {}, 1});
    return actions;
}

} // namespace

std::optional<KeySequence> KeySequence::fromNotation(const QString& notation, QString* error) {
    QString why;
    std::optional<std::vector<KeyAction>> actions = NotationReader(notation).read(why);
    if (!actions) {
        if (error)
            *error = why;
        return std::nullopt;
    }
    return KeySequence(notation, std::move(*actions), false);
}

KeySequence KeySequence::literal(QStringView text) {
    return KeySequence(notationOf(text), charactersOf(text), false);
}

KeySequence KeySequence::secret(QStringView text) {
    return KeySequence(QString(text.size(), u'*'), charactersOf(text), true);
}

QString KeySequence::displayText() const {
    return notation_;
}

} // namespace morv
