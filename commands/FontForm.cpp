#include "commands/FontForm.h"

#include "pickers/Kolory.h"
#include "pickers/NumericKeyFilter.h"

#include <QComboBox>
#include <QFrame>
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

TFontDialog::TFontDialog(TColorDialog &colors, QWidget *parent)
    : QDialog(parent)
    , m_colors(colors)
{
    setObjectName(QStringLiteral("FontDialog"));
    setWindowTitle(QStringLiteral("Czcionka"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    auto *label1 = named(new QLabel(QStringLiteral("Rozmiar czcionki :"), this), "Label1");
    Edit1 = named(new QLineEdit(this), "Edit1");
    NumericKeyFilter::install(Edit1);
    auto *label2 = named(new QLabel(QStringLiteral("( 3 = rozmiar podstawowy)"), this), "Label2");
    auto *label3 = named(new QLabel(QStringLiteral("Kolor czcionki :"), this), "Label3");
    ComboBox1 = named(new QComboBox(this), "ComboBox1");
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems(TColorDialog::NamedColors());
    ComboBox1->setCurrentIndex(-1);
    SpeedButton1 = named(new QToolButton(this), "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("..."));
    SpeedButton1->setFocusPolicy(Qt::StrongFocus);
    auto *bevel1 = named(new QFrame(this), "Bevel1");
    bevel1->setFrameShape(QFrame::HLine);
    bevel1->setFrameShadow(QFrame::Sunken);
    BitBtn1 = named(new QPushButton(QStringLiteral("OK"), this), "BitBtn1");
    BitBtn1->setDefault(true);
    BitBtn2 = named(new QPushButton(QStringLiteral("Anuluj"), this), "BitBtn2");
    label1->setBuddy(Edit1);
    label3->setBuddy(ComboBox1);

    auto *grid = new QGridLayout;
    grid->addWidget(label1, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(label2, 0, 2, 1, 2);
    grid->addWidget(label3, 1, 0);
    grid->addWidget(ComboBox1, 1, 1, 1, 2);
    grid->addWidget(SpeedButton1, 1, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto *main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addWidget(bevel1);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(Edit1, ComboBox1);
    setTabOrder(ComboBox1, SpeedButton1);
    setTabOrder(SpeedButton1, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);

    connect(SpeedButton1, &QToolButton::clicked, this, &TFontDialog::SpeedButton1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

QString TFontDialog::fontSize() const { return Edit1->text(); }
QString TFontDialog::fontColor() const { return ComboBox1->currentText(); }

void TFontDialog::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TFontDialog::FormShow()
{
    Edit1->clear();
    // The list choice and the edit text are separate states, and both are reset so that no colour
    // from the last showing reaches fields().
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());
    Edit1->setFocus();
}

void TFontDialog::SpeedButton1Click()
{
    if (m_colors.exec() == QDialog::Accepted)
        ComboBox1->setEditText(m_colors.colorText());
}
