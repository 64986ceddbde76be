#include "commands/AboutForm.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *namedLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

TAboutBox::TAboutBox(const QIcon &programIcon, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("O programie"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);

    auto *icon = namedLabel(panel, "ProgramIcon", QString());
    icon->setFixedSize(33, 33);
    icon->setScaledContents(true);
    icon->setPixmap(programIcon.pixmap(32, 32));
    auto *name = namedLabel(panel, "ProductName", QStringLiteral("Edytor HTML"));
    auto *version = namedLabel(panel, "Version", QStringLiteral("Wersja: 2.0 (beta)"));
    auto *comments = namedLabel(
        panel, "Comments",
        QStringLiteral("Edytor HTML w stylu notatnika, który automatyzuje pracę i przyspiesza "
                       "pisanie kodu stron WWW, zostawiając Ci pełną kontrolę nad kodem."));
    comments->setAlignment(Qt::AlignCenter);
    comments->setWordWrap(true);
    comments->setFixedWidth(204);

    auto *titles = new QVBoxLayout;
    titles->addWidget(name);
    titles->addWidget(version);
    titles->addStretch();
    auto *head = new QHBoxLayout;
    head->addWidget(icon, 0, Qt::AlignTop);
    head->addSpacing(12);
    head->addLayout(titles, 1);
    auto *inside = new QVBoxLayout(panel);
    inside->addLayout(head);
    inside->addSpacing(16);
    inside->addWidget(comments, 0, Qt::AlignHCenter);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *main = new QVBoxLayout(this);
    main->addWidget(panel);
    main->addWidget(ok, 0, Qt::AlignHCenter);
    main->setSizeConstraint(QLayout::SetFixedSize);
}
