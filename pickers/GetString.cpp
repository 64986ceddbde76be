#include "pickers/GetString.h"

#include "pickers/DialogParts.h"
#include "pickers/FileChooser.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace Parts = DialogParts;

namespace {

const QString ScriptDefault = QStringLiteral("JavaScript");

} // namespace

TGetStringForm::TGetStringForm(QWidget *parent)
    : QDialog(parent, Parts::fixedWindowFlags())
{
    setObjectName(QStringLiteral("GetStringForm"));
    setWindowTitle(QStringLiteral("GetStringForm"));
    setFixedSize(332, 98);

    Edit1 = Parts::named(new QLineEdit(this), "Edit1");
    Edit1->setGeometry(8, 16, 313, 21);

    SpeedButton1 = Parts::dotsButton(this, "SpeedButton1", true);
    SpeedButton1->setGeometry(299, 16, 23, 22);

    CheckBox1 = Parts::named(new QCheckBox(QStringLiteral("ścieżka względna"), this), "CheckBox1");
    CheckBox1->setGeometry(8, 40, 160, 17);

    const Parts::OkCancel buttons = Parts::okCancel(this);
    BitBtn1 = buttons.ok;
    BitBtn1->setGeometry(168, 66, 75, 25);
    BitBtn2 = buttons.cancel;
    BitBtn2->setGeometry(248, 66, 75, 25);

    OpenDialog1 = new TFileChooser(
        this, QStringLiteral("OpenDialog1"), QStringLiteral("Wybierz plik"),
        {{QStringLiteral("dokumenty  *.html ; *.htm"), QStringLiteral("*.html;*.htm")},
         {QStringLiteral("rysunki  *.jpg ; *.jpeg ; *.gif"), QStringLiteral("*.jpg;*.jpeg;*.gif")},
         {QStringLiteral("wszystkie pliki"), QStringLiteral("*.*")}});

    Parts::tabOrder({Edit1, SpeedButton1, CheckBox1, BitBtn1, BitBtn2});

    connect(SpeedButton1, &QToolButton::clicked, this, &TGetStringForm::SpeedButton1Click);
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
    FormShow();
    QDialog::showEvent(event);
}

// The caption decides, compared exactly, whether the file button shows and
// which answer is proposed; the answer never survives a showing.
void TGetStringForm::FormShow()
{
    const QString prompt = windowTitle();
    const bool address = prompt == PromptCaptions::LinkAddress || prompt == PromptCaptions::ImageAddress;
    Edit1->resize(address ? 289 : 313, Edit1->height());
    SpeedButton1->setVisible(address);
    CheckBox1->setVisible(address);
    Edit1->setText(prompt == PromptCaptions::ScriptLanguage ? ScriptDefault : QString());
    Edit1->setFocus();
    Edit1->selectAll();
}

void TGetStringForm::SpeedButton1Click()
{
    const QString chosen = OpenDialog1->chooseFile();
    if (!chosen.isEmpty()) {
        Edit1->setText(fieldPath(chosen));
        Parts::focusFilled(Edit1);
    }
}

QString TGetStringForm::fieldPath(const QString &chosen) const
{
    if (!CheckBox1->isChecked() || m_documentPath.isEmpty())
        return chosen;
    const QDir folder = QFileInfo(m_documentPath).absoluteDir();
    return QDir::fromNativeSeparators(folder.relativeFilePath(chosen));
}
