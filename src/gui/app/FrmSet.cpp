#include "FrmSet.h"

#include "app/AppContext.h"
#include "app/FixedDialog.h"
#include "app/FolderField.h"
#include "app/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace morv::gui {
namespace {

constexpr QSize kSizeTwips(6600, 6000);
constexpr int kButtonWidthTwips = 1100;
constexpr std::size_t kTerminalFolderCount = 3; // the first tab's folders; the rest are race data
constexpr std::size_t kWaitColumns = 3;

QString text(const char16_t* utf16) {
    return QString::fromUtf16(utf16);
}

} // namespace

// The own chooser and prompt are members made before the references to them.
FrmSet::FrmSet(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_chooser(m_folderDialog), m_prompt(m_messageBoxes) {
    buildWindow();
}

FrmSet::FrmSet(AppContext& context, FolderChooser& chooser, UserPrompt& prompt, QWidget* parent)
    : QDialog(parent), m_context(context), m_chooser(chooser), m_prompt(prompt) {
    buildWindow();
}

void FrmSet::buildWindow() {
    setObjectName(QStringLiteral("frmSet"));
    setWindowTitle(QStringLiteral("初期設定"));

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    tabs->addTab(buildFolderTab(0, kTerminalFolderCount), QStringLiteral("PATﾌｫﾙﾀﾞ"));
    tabs->addTab(buildFolderTab(kTerminalFolderCount, kSettingsFolderCount),
                 QStringLiteral("ﾃﾞｰﾀﾌｫﾙﾀﾞ"));
    tabs->addTab(buildWaitTab(), QStringLiteral("PATｳｪｲﾄ"));
    tabs->addTab(buildOptionTab(), QStringLiteral("ｵﾌﾟｼｮﾝ"));
    tabs->setCurrentIndex(0);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton* button : {ok, cancel})
        button->setFixedWidth(twipsToPixels(kButtonWidthTwips, this));
    connect(ok, &QPushButton::clicked, this, &FrmSet::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons);

    showValues(settingsFormValues(m_context.settings, {QDir::homePath(), m_context.settingsDir}));
    makeFixedDialog(*this, kSizeTwips);
}

QWidget* FrmSet::buildFolderTab(std::size_t first, std::size_t end) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    for (std::size_t i = first; i < end; ++i) {
        auto* frame = new QGroupBox(text(settingsFolderFields()[i].caption), page);
        m_folders[i] = new QLineEdit(frame);
        m_folders[i]->setObjectName(QStringLiteral("txtFolder%1").arg(i));
        auto* browseButton = new QPushButton(QStringLiteral("参照"), frame);
        browseButton->setObjectName(QStringLiteral("cmdBrowse%1").arg(i));
        connect(browseButton, &QPushButton::clicked, this, [this, i] { browse(i); });
        auto* row = new QHBoxLayout(frame);
        row->addWidget(m_folders[i]);
        row->addWidget(browseButton);
        layout->addWidget(frame);
    }
    layout->addStretch();
    return page;
}

QWidget* FrmSet::buildWaitTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    auto* numberFrame = new QGroupBox(QStringLiteral("PAT加入者番号"), page);
    m_patNum = new QLineEdit(numberFrame);
    m_patNum->setObjectName(QStringLiteral("txtPatNum"));
    m_autoPass = new QCheckBox(QStringLiteral("自動読込"), numberFrame);
    m_autoPass->setObjectName(QStringLiteral("chkAutoPass"));
    // Only the user's tick reads the file; unticking changes nothing.
    connect(m_autoPass, &QCheckBox::clicked, this, [this](bool ticked) {
        if (ticked)
            m_patNum->setText(autoReadPatNumber(m_folders[0]->text()));
    });
    auto* numberRow = new QHBoxLayout(numberFrame);
    numberRow->addWidget(m_patNum);
    numberRow->addWidget(m_autoPass);
    layout->addWidget(numberFrame);

    auto* pinFrame = new QGroupBox(QStringLiteral("PATパスワード"), page);
    m_passWord = new QLineEdit(pinFrame);
    m_passWord->setObjectName(QStringLiteral("txtPassWord"));
    m_passWord->setEchoMode(QLineEdit::Password);
    m_passWord->setStyleSheet(QStringLiteral("lineedit-password-character: 42")); // "*"
    auto* pinRow = new QHBoxLayout(pinFrame);
    pinRow->addWidget(m_passWord);
    pinRow->addStretch();
    layout->addWidget(pinFrame);

    auto* waitFrame = new QGroupBox(QStringLiteral("PATｳｪｲﾄ"), page);
    auto* grid = new QGridLayout(waitFrame);
    for (std::size_t i = 0; i < kSettingsWaitCount; ++i) {
        const QString caption = text(settingsWaitFields()[i].caption);
        m_waits[i] = new QComboBox(waitFrame);
        m_waits[i]->setObjectName(QStringLiteral("cboWait%1").arg(i));
        m_waits[i]->addItems(waitListEntries());
        if (caption.isEmpty()) {
            m_waits[i]->hide(); // read and written only
            continue;
        }
        const int row = int(i / kWaitColumns);
        const int column = int(i % kWaitColumns) * 2;
        grid->addWidget(new QLabel(caption, waitFrame), row, column);
        grid->addWidget(m_waits[i], row, column + 1);
    }
    layout->addWidget(waitFrame);
    layout->addStretch();
    return page;
}

QWidget* FrmSet::buildOptionTab() {
    auto* page = new QWidget;
    // The caps stand beside the check boxes: below them the tab would outgrow the dialog.
    auto* layout = new QHBoxLayout(page);
    auto* frame = new QGroupBox(QStringLiteral("PAT起動"), page);
    auto* boxes = new QVBoxLayout(frame);
    for (std::size_t i = 0; i < kSettingsOptionCount; ++i) {
        m_options[i] = new QCheckBox(text(settingsOptionFields()[i].caption), frame);
        m_options[i]->setObjectName(QStringLiteral("chkOption%1").arg(i));
        boxes->addWidget(m_options[i]);
    }
    layout->addWidget(frame, 0, Qt::AlignTop);

    auto* capFrame = new QGroupBox(kSettingsCapFrame, page);
    auto* caps = new QVBoxLayout(capFrame);
    for (std::size_t i = 0; i < kSettingsCapCount; ++i) {
        m_caps[i] = new QSpinBox(capFrame);
        m_caps[i]->setObjectName(QStringLiteral("spnCap%1").arg(i));
        m_caps[i]->setRange(100, int(kMostCapYen));
        m_caps[i]->setSingleStep(1000);
        m_caps[i]->setGroupSeparatorShown(true);
        m_caps[i]->setSuffix(QStringLiteral("円"));
        caps->addWidget(new QLabel(text(settingsCapFields()[i].caption), capFrame));
        caps->addWidget(m_caps[i]);
    }
    layout->addWidget(capFrame, 0, Qt::AlignTop);
    return page;
}

void FrmSet::showValues(const SettingsFormValues& form) {
    for (std::size_t i = 0; i < kSettingsFolderCount; ++i)
        m_folders[i]->setText(form.folders[i]);
    m_patNum->setText(form.patNum);
    m_passWord->setText(form.passWord);
    m_autoPass->setChecked(form.autoPass);
    for (std::size_t i = 0; i < kSettingsWaitCount; ++i)
        m_waits[i]->setCurrentIndex(form.waits[i]);
    for (std::size_t i = 0; i < kSettingsOptionCount; ++i)
        m_options[i]->setChecked(form.options[i]);
    for (std::size_t i = 0; i < kSettingsCapCount; ++i)
        m_caps[i]->setValue(int(form.caps[i]));
}

SettingsFormValues FrmSet::fieldValues() const {
    SettingsFormValues form;
    for (std::size_t i = 0; i < kSettingsFolderCount; ++i)
        form.folders[i] = m_folders[i]->text();
    form.patNum = m_patNum->text();
    form.passWord = m_passWord->text();
    form.autoPass = m_autoPass->isChecked();
    for (std::size_t i = 0; i < kSettingsWaitCount; ++i)
        form.waits[i] = m_waits[i]->currentIndex();
    for (std::size_t i = 0; i < kSettingsOptionCount; ++i)
        form.options[i] = m_options[i]->isChecked();
    for (std::size_t i = 0; i < kSettingsCapCount; ++i)
        form.caps[i] = m_caps[i]->value();
    return form;
}

void FrmSet::browse(std::size_t field) {
    const SettingsFolderField& folder = settingsFolderFields()[field];
    const QString chosen = m_chooser.chooseFolder(
        text(folder.browsePrompt), browseStartFolder(m_context.settings.*folder.setting));
    if (!chosen.isEmpty())
        m_folders[field]->setText(chosen);
}

void FrmSet::confirm() {
    const QString caption = QStringLiteral("Morv");
    const SettingsFileResult saved = confirmSettingsForm(
        fieldValues(), m_context.settings, m_context.currentFolders, m_context.iniPath(),
        [this, &caption](const QString& question) { return m_prompt.ask(caption, question); });
    if (!saved.ok)
        m_prompt.tell(caption, saved.error, PromptIcon::None);
    else
        m_context.keepSettingsFile = false; // the user's own settings replaced what was unread
    accept();
}

} // namespace morv::gui
