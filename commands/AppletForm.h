#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QToolButton;
class TFileChooser;

// The APPLET dialog: class, width, height and the code base, which is kept
// from one showing to the next.
class TAppletDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TAppletDialog(QWidget *parent = nullptr);

    // The current document's path (empty: untitled), read by "...".
    void setAppletDocumentPath(const QString &path) { m_appletDocumentPath = path; }
    const QString &AppletDocumentPath() const { return m_appletDocumentPath; }

    QString appletClass() const;
    QString appletWidth() const;
    QString appletHeight() const;
    QString codeBase() const;

    // Everything up to and including the last separator; empty without one.
    static QString folderPart(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void Edit1Change();
    void SpeedButton1Click();

    QString m_appletDocumentPath;
    QLineEdit *Edit1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QLineEdit *Edit4 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
    TFileChooser *OpenDialog1 = nullptr;
};
