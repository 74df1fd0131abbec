#include "app/QtJapanese.h"

#include <gtest/gtest.h>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

using namespace morv::gui;

namespace {

QString buttonText(const QAbstractButton* button) {
    return button ? button->text().remove(u'&') : QStringLiteral("(no button)");
}

} // namespace

TEST(QtJapaneseTest, StandardButtonsAndDialogsSpeakJapaneseWhileInstalled) {
    const std::unique_ptr<QTranslator> translator = installQtJapanese();
    ASSERT_NE(translator, nullptr) << "Qt's translations (qt6-translations-l10n) are missing";

    QMessageBox question(QMessageBox::Question, QStringLiteral("Morv"), QStringLiteral("?"),
                         QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(buttonText(question.button(QMessageBox::Yes)).startsWith(u"はい"));
    EXPECT_TRUE(buttonText(question.button(QMessageBox::No)).startsWith(u"いいえ"));

    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_TRUE(buttonText(buttons.button(QDialogButtonBox::Cancel)).startsWith(u"キャンセル"));

    QFileDialog files;
    files.setOption(QFileDialog::DontUseNativeDialog);
    const auto* typeLabel = files.findChild<QLabel*>(QStringLiteral("fileTypeLabel"));
    ASSERT_NE(typeLabel, nullptr);
    EXPECT_TRUE(typeLabel->text().contains(u"ファイル")) << typeLabel->text().toStdString();
}
