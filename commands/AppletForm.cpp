#include "commands/AppletForm.h"

#include "engine/EditorText.h"
#include "pickers/FileChooser.h"
#include "pickers/NumericKeyFilter.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

template <typename T>
T *named(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

TAppletDialog::TAppletDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AppletDialog"));
    setWindowTitle(QStringLiteral("Wstaw Applet"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    OpenDialog1 = new TFileChooser(this, QStringLiteral("OpenDialog1"),
                                   QStringLiteral("Znajdź applet"),
                                   {{QStringLiteral("pliki *.class"), QStringLiteral("*.class")},
                                    {QStringLiteral("wszystkie pliki"), QStringLiteral("*.*")}});

    Edit1 = named(new QLineEdit(this), "Edit1");
    SpeedButton1 = named(new QToolButton(this), "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("..."));
    SpeedButton1->setFocusPolicy(Qt::StrongFocus);
    Edit2 = named(new QLineEdit(this), "Edit2");
    NumericKeyFilter::install(Edit2);
    Edit3 = named(new QLineEdit(this), "Edit3");
    NumericKeyFilter::install(Edit3);
    Edit4 = named(new QLineEdit(this), "Edit4");
    BitBtn1 = named(new QPushButton(QStringLiteral("OK"), this), "BitBtn1");
    BitBtn1->setDefault(true);
    BitBtn1->setEnabled(false);
    BitBtn2 = named(new QPushButton(QStringLiteral("Anuluj"), this), "BitBtn2");

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Klasa appletu:"), this), 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(SpeedButton1, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Szerokość :"), this), 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Wysokość :"), this), 2, 0);
    grid->addWidget(Edit3, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Adres bazowy :"), this), 3, 0);
    grid->addWidget(Edit4, 3, 1, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto *main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addStretch();
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);

    const QList<QWidget *> tabOrder{Edit1, SpeedButton1, Edit2, Edit3, Edit4, BitBtn1, BitBtn2};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    for (QLineEdit *field : {Edit1, Edit2, Edit3})
        connect(field, &QLineEdit::textChanged, this, &TAppletDialog::Edit1Change);
    connect(SpeedButton1, &QToolButton::clicked, this, &TAppletDialog::SpeedButton1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

QString TAppletDialog::appletClass() const { return Edit1->text(); }
QString TAppletDialog::appletWidth() const { return Edit2->text(); }
QString TAppletDialog::appletHeight() const { return Edit3->text(); }
QString TAppletDialog::codeBase() const { return Edit4->text(); }

QString TAppletDialog::FolderPart(const QString &path)
{
    const QString native = QDir::toNativeSeparators(path);
    return native.left(native.lastIndexOf(QDir::separator()) + 1);
}

void TAppletDialog::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TAppletDialog::FormShow()
{
    // Edit4 is deliberately not cleared here, which is how the code base survives to the next
    // showing.
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    // Called directly because clearing a field that is already empty emits no textChanged, so the
    // state of OK can't rest on the signals alone.
    Edit1Change();
    Edit1->setFocus();
}

void TAppletDialog::Edit1Change()
{
    BitBtn1->setEnabled(!Edit1->text().isEmpty() && !Edit2->text().isEmpty()
                        && !Edit3->text().isEmpty());
}

void TAppletDialog::SpeedButton1Click()
{
    const QString picked = OpenDialog1->chooseFile();
    if (picked.isEmpty())
        return;
    const QString folder = FolderPart(picked);
    Edit1->setText(QDir::toNativeSeparators(picked).mid(folder.size()));
    // Folder names are compared as the code base would be on a
    // case-insensitive file system: ASCII letters only.
    if (EditorText::upperAscii(folder) != EditorText::upperAscii(FolderPart(m_appletDocumentPath)))
        Edit4->setText(folder);
    else
        Edit4->clear();
}
