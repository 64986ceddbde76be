// SPDX-License-Identifier: GPL-3.0-or-later
#include "pickers/GetString.h"

#include "pickers/DialogParts.h"
#include "pickers/FileChooser.h"
#include "pickers/PathForm.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Parts = DialogParts;

namespace {

const QString ScriptDefault = QStringLiteral("JavaScript");
// Room for a path of some depth at any font.
constexpr int FieldChars = 52;

} // namespace

TGetStringForm::TGetStringForm(QWidget *parent)
    : QDialog(parent, Parts::fixedWindowFlags())
{
    setObjectName(QStringLiteral("GetStringForm"));
    setWindowTitle(QStringLiteral("GetStringForm"));

    Edit1 = Parts::named(new QLineEdit(this), "Edit1");
    Edit1->setMinimumWidth(FieldChars * Edit1->fontMetrics().averageCharWidth());
    Label1 = Parts::named(Parts::fieldLabel(this, QString(), Edit1), "Label1");
    SpeedButton1 = Parts::dotsButton(this, "SpeedButton1", true);
    CheckBox1 = Parts::named(new QCheckBox(QStringLiteral("ścieżka względna"), this), "CheckBox1");

    const Parts::OkCancel buttons = Parts::okCancel(this);
    BitBtn1 = buttons.ok;
    BitBtn2 = buttons.cancel;

    OpenDialog1 = new TFileChooser(this, QStringLiteral("OpenDialog1"), QStringLiteral("Wybierz plik"),
                                   {FileFilters::Documents, FileFilters::Pictures, FileFilters::AllFiles});

    auto *answerRow = new QHBoxLayout;
    answerRow->addWidget(Edit1, 1);
    answerRow->addWidget(SpeedButton1);
    auto *fields = new QVBoxLayout;
    fields->addWidget(Label1);
    fields->addLayout(answerRow);
    fields->addWidget(CheckBox1);
    Parts::fieldsAboveButtons(this, fields, buttons);

    Parts::tabOrder({Edit1, SpeedButton1, CheckBox1, BitBtn1, BitBtn2});

    Parts::fileButton(SpeedButton1, Edit1, *OpenDialog1, [this](const QString &path) {
        return CheckBox1->isChecked() ? PathForm::relative(path, baseFolder()) : path;
    });
    connect(CheckBox1, &QCheckBox::clicked, this, &TGetStringForm::CheckBox1Click);
}

void TGetStringForm::setFilterIndex(int index)
{
    OpenDialog1->setFilterIndex(index);
}

void TGetStringForm::setDocumentPath(const QString &path)
{
    m_documentPath = path;
}

QString TGetStringForm::answer() const
{
    return Edit1->text();
}

void TGetStringForm::showEvent(QShowEvent *event)
{
    // The caller has to set the window title before showing the form, since it is read here. The
    // controls are adjusted before the base class handles the event.
    FormShow();
    QDialog::showEvent(event);
}

// The caption decides, compared exactly, whether the file button shows and
// which answer is proposed; the answer never survives a showing.
void TGetStringForm::FormShow()
{
    const QString prompt = windowTitle();
    const bool address = prompt == PromptCaptions::LinkAddress || prompt == PromptCaptions::ImageAddress;
    Label1->setText(prompt);
    SpeedButton1->setVisible(address);
    CheckBox1->setVisible(address);
    // Any earlier answer is replaced, by "JavaScript" for the script question and by nothing for
    // the others. Selecting it below lets the first key typed replace the proposal.
    Edit1->setText(prompt == PromptCaptions::ScriptLanguage ? ScriptDefault : QString());
    Edit1->setFocus();
    Edit1->selectAll();
}

// Ticking or unticking rewrites a path already in the field; an address
// or a text that names no file stays as typed.
void TGetStringForm::CheckBox1Click()
{
    const QString text = Edit1->text();
    // Both directions start from the same folder, so unticking resolves a path against the folder
    // it was made relative to.
    const QString rewritten = CheckBox1->isChecked() ? PathForm::relative(text, baseFolder())
                                                     : PathForm::absolute(text, baseFolder());
    // Setting the text moves the cursor to the end and clears the undo history, so an unchanged
    // text is not set again.
    if (rewritten != text)
        Edit1->setText(rewritten);
}

QString TGetStringForm::baseFolder() const
{
    if (m_documentPath.isEmpty())
        return QDir::currentPath();
    // Only the path is worked on, so the document need not exist on disk: "/work/site/page.html"
    // gives "/work/site".
    return QFileInfo(m_documentPath).absolutePath();
}
