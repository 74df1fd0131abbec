#include "app/ChooseFolder.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

using namespace morv::gui;
using namespace Qt::StringLiterals;

namespace {

// Once the folder dialog shows, keeps its title and accepts or cancels it.
void answerFolderDialog(bool accept, QString& title) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, accept, &title] {
        QDialog* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        title = dialog->windowTitle();
        accept ? dialog->accept()
               : dialog->reject(); // the file dialog's own accept checks the folder
        timer->deleteLater();
    });
    timer->start(10);
}

} // namespace

TEST(ChooseFolderTest, AcceptedFolderEndsInSlashAndCancelGivesNothing) {
    QTemporaryDir dir;
    const QString start = dir.path() + u"/start"_s;
    ASSERT_TRUE(QDir().mkpath(start));

    QString title;
    answerFolderDialog(true, title);
    EXPECT_EQ(ChooseFolder(u"ＰＡＴのフォルダを選択してください。"_s, start), start + u'/');
    EXPECT_EQ(title, u"ＰＡＴのフォルダを選択してください。");

    answerFolderDialog(false, title);
    EXPECT_EQ(ChooseFolder(QString(), start), u"");
    EXPECT_EQ(title, u"フォルダを選択して下さい。");
}
