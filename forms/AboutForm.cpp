// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/AboutForm.h"

#include "pickers/DialogParts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Parts = DialogParts;

TAboutBox::TAboutBox(const QIcon &programIcon, QWidget *parent)
    : QDialog(parent, Parts::fixedWindowFlags())
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("O programie"));

    auto *panel = Parts::named(new QFrame(this), "Panel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);

    auto *icon = Parts::named(new QLabel(panel), "ProgramIcon");
    icon->setFixedSize(33, 33);
    icon->setScaledContents(true);
    icon->setPixmap(programIcon.pixmap(32, 32));
    auto *name = Parts::named(new QLabel(QStringLiteral("Edytor HTML"), panel), "ProductName");
    auto *version =
        Parts::named(new QLabel(QStringLiteral("Wersja: 2.0 (beta)"), panel), "Version");
    auto *comments = Parts::named(
        new QLabel(
            QStringLiteral("Edytor HTML w stylu notatnika, który automatyzuje pracę i przyspiesza "
                           "pisanie kodu stron WWW, zostawiając Ci pełną kontrolę nad kodem."),
            panel),
        "Comments");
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

    QPushButton *ok = Parts::okButton(this, "OKButton");

    auto *main = new QVBoxLayout(this);
    main->addWidget(panel);
    main->addWidget(ok, 0, Qt::AlignHCenter);
    main->setSizeConstraint(QLayout::SetFixedSize);
}
