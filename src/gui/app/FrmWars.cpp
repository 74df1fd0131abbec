#include "FrmWars.h"

#include "app/AppContext.h"
#include "app/FixedDialog.h"
#include "app/FolderField.h"
#include "app/Twips.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace morv::gui {
namespace {

constexpr QSize kSizeTwips(4400, 6400);
constexpr int kAmountWidthTwips = 800;
constexpr std::size_t kAxisBet = kWarsBetCount - 1;

} // namespace

// The own chooser is a member made before the reference to it.
FrmWars::FrmWars(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_chooser(m_folderDialog) {
    buildWindow();
}

FrmWars::FrmWars(AppContext& context, FolderChooser& chooser, QWidget* parent)
    : QDialog(parent), m_context(context), m_chooser(chooser) {
    buildWindow();
}

void FrmWars::buildWindow() {
    setObjectName(QStringLiteral("frmWars"));
    setWindowTitle(QStringLiteral("WARSファイル読込"));

    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildAmountFrame());
    layout->addWidget(buildAxisFrame());
    layout->addWidget(buildFolderFrame());
    layout->addWidget(close, 0, Qt::AlignRight);

    showValues(warsFormValues(m_context.settings));
    makeFixedDialog(*this, kSizeTwips);
}

QWidget* FrmWars::buildAmountFrame() {
    auto* frame = new QGroupBox(QStringLiteral("金額設定"));
    auto* grid = new QGridLayout(frame);
    for (std::size_t i = 0; i < kWarsPairCount; ++i) {
        const int row = int(i);
        grid->addWidget(new QLabel(warsPairCaption(i), frame), row, 0);
        grid->addWidget(newAmountField(i, frame), row, 1);
        m_kinds[i] = newToggle(
            QStringLiteral("tglKind%1").arg(i), [i](bool down) { return warsKindCaption(i, down); },
            frame);
        grid->addWidget(m_kinds[i], row, 2);
    }
    return frame;
}

QWidget* FrmWars::buildAxisFrame() {
    auto* frame = new QGroupBox(QStringLiteral("軸馬金額単複"));
    QLineEdit* amount = newAmountField(kAxisBet, frame);
    amount->setToolTip(QStringLiteral("軸馬金額"));
    m_kinds[kAxisBet] = newToggle(
        QStringLiteral("tglKind%1").arg(kAxisBet),
        [](bool down) { return warsKindCaption(kAxisBet, down); }, frame);
    m_axisBet = newToggle(QStringLiteral("tglAxisBet"), warsAxisBetCaption, frame);
    auto* row = new QHBoxLayout(frame);
    row->addWidget(amount);
    row->addWidget(m_kinds[kAxisBet]);
    row->addWidget(m_axisBet);
    return frame;
}

QWidget* FrmWars::buildFolderFrame() {
    auto* frame = new QGroupBox(QStringLiteral("WARSﾌｧｲﾙ"));
    m_folder = new QLineEdit(frame);
    m_folder->setObjectName(QStringLiteral("txtFolder"));
    auto* browseButton = new QPushButton(QStringLiteral("参照"), frame);
    browseButton->setObjectName(QStringLiteral("cmdBrowse"));
    connect(browseButton, &QPushButton::clicked, this, &FrmWars::browse);
    auto* row = new QHBoxLayout(frame);
    row->addWidget(m_folder);
    row->addWidget(browseButton);
    return frame;
}

QLineEdit* FrmWars::newAmountField(std::size_t bet, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QStringLiteral("txtAmount%1").arg(bet));
    field->setMaxLength(kWarsAmountLength);
    field->setAlignment(Qt::AlignRight);
    field->setFixedWidth(twipsToPixels(kAmountWidthTwips, this));
    m_amounts[bet] = field;
    return field;
}

QPushButton* FrmWars::newToggle(const QString& name, std::function<QString(bool)> caption,
                                QWidget* parent) {
    auto* toggle = new QPushButton(caption(false), parent);
    toggle->setObjectName(name);
    toggle->setCheckable(true);
    connect(toggle, &QPushButton::toggled, toggle,
            [toggle, caption](bool down) { toggle->setText(caption(down)); });
    return toggle;
}

void FrmWars::showValues(const WarsFormValues& form) {
    for (std::size_t i = 0; i < kWarsBetCount; ++i) {
        m_amounts[i]->setText(form.amounts[i]);
        m_kinds[i]->setChecked(form.kindDown[i]);
    }
    m_axisBet->setChecked(form.axisBet);
    m_folder->setText(form.folder);
}

WarsFormValues FrmWars::fieldValues() const {
    WarsFormValues form;
    for (std::size_t i = 0; i < kWarsBetCount; ++i) {
        form.amounts[i] = m_amounts[i]->text();
        form.kindDown[i] = m_kinds[i]->isChecked();
    }
    form.axisBet = m_axisBet->isChecked();
    form.folder = m_folder->text();
    return form;
}

void FrmWars::browse() {
    const QString chosen =
        m_chooser.chooseFolder(kWarsBrowsePrompt, browseStartFolder(m_context.settings.WarsDir));
    if (!chosen.isEmpty())
        m_folder->setText(chosen);
}

void FrmWars::done(int result) {
    closeWarsForm(fieldValues(), m_context.settings, m_context.currentFolders);
    QDialog::done(result);
}

} // namespace morv::gui
