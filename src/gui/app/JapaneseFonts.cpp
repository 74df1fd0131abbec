#include "JapaneseFonts.h"

#include <QApplication>
#include <QFont>

namespace morv::gui {

void installJapaneseFontSubstitutes() {
    // IPAGothic keeps an exact 1:2 ratio of half- and full-width characters, so fixed-pitch
    // columns stay aligned; IPAPGothic is its proportional sister.
    const QString fixed = QStringLiteral("IPAGothic");
    const QString proportional = QStringLiteral("IPAPGothic");
    for (const char16_t* name : {u"ＭＳ ゴシック", u"MS Gothic", u"FixedSys", u"Fixedsys",
                                 u"ＭＳ 明朝", u"MS Mincho", u"Terminal"})
        QFont::insertSubstitution(QString::fromUtf16(name), fixed);
    for (const char16_t* name : {u"ＭＳ Ｐゴシック", u"MS PGothic", u"ＭＳ Ｐ明朝", u"MS PMincho",
                                 u"ＭＳ ＵＩ Gothic", u"MS UI Gothic"})
        QFont::insertSubstitution(QString::fromUtf16(name), proportional);

    QFont font = QApplication::font();
    font.setFamilies({font.family(), proportional});
    QApplication::setFont(font);
}

} // namespace morv::gui
