#pragma once

#include <QMainWindow>
#include <QString>

#include <memory>

class QAction;
class QDialog;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class InsertionRoad;
class Preview;
class TAboutBox;
class TAppletDialog;
class TBodyOptions;
class TColorDialog;
class TDListDialog;
class TFindDialog;
class TFontDialog;
class TFormInputDialog;
class TFramesOptions;
class TGetStringForm;
class THTMLCodeEdit;
class TNewDListItem;
class TNewFrameOptions;
class TParagrafDialog;
class TSaveDialog;
class TStyleDialog;
class TTableDialog;
class TTextareaDialog;

// The main window: the editor, the two-row menu tree, the status bar, and the
// document's file state; each menu handler hands its work to its command.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    enum class Go { On, Stop };

    // Runs the creation steps: the command-line document, the add-ins.
    explicit TForm1(const QStringList &arguments = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    THTMLCodeEdit *HTMLCode = nullptr;
    QListWidget *PluginText = nullptr;
    QLabel *statusPanel0 = nullptr;
    QLabel *statusPanel1 = nullptr;
    // The document's character set.
    QLabel *statusPanel2 = nullptr;

    QString CurrentFileName;
    bool Modified = false;

    InsertionRoad &road();
    QAction *item(const char *name) const;

    // Document files.
    void Nowy1Click();
    void Otwrz1Click();
    bool Zapisz1Click();
    bool Zapiszjako1Click();
    void Podgldwprzegldarce1Click();
    bool SaveDialog1CanClose(const QString &path);
    Go AskSaveChanges();
    // Opens path into the editor; false (after the error box) when it failed.
    bool openDocument(const QString &path, bool changeFolder);
    void Koniec1Click();

    // Dokument HTML menu.
    void Zwykly1Click();
    void Ramki1Click();
    void RamkiZwyk1Click();
    void Tytustrony1Click();
    void Wersjastrony1Click();
    void Podstawaadrdsowania1Click();
    void META1Click();

    // Enabling rules of the Edit menu and of the HEAD submenu.
    void Edycja1Click();
    void HEAD1Click();

    // Edit menu.
    void Wytnij1Click();
    void Kopiuj1Click();
    void Wklej1Click();
    void Usu1Click();
    void Zaznaczwszystko1Click();

    void Znajdz1Click();
    void FindDialog1Find();

    // Polish letters and special characters.
    void PolZnakClick(QAction *item);
    void SpecZnak1Click(QAction *item);

    // Format menu.
    void wrapInline(const QString &open, const QString &close);
    void singleTag(const QString &tag);
    void Czcionka1Click();
    void H1Click(QAction *item);
    void Akapit1Click();

    // Special format menu.
    void Tekstsformatowany1Click();
    void Numerowanie1Click();
    void Wypunktowanie1Click();
    void Listaopisowa1Click();

    // Insert menu.
    void Rysunek1Click();
    void Odsyacz1Click();
    void Skrypt1Click();
    void Tabel1Click();
    void Formularz2Click();
    void Submit1Click(QAction *item);
    void Polewyboruopcji1Click();
    void Wielowierszowepoletekstowe1Click();
    void Applet1Click();
    void Oprogramie2Click();

    // Dokument HTML, HEAD submenu.
    void EdytorStylw1Click();

    // The dialog windows, created once at start-up.
    TGetStringForm *GetStringForm = nullptr;
    TColorDialog *ColorDialog = nullptr;
    TNewFrameOptions *NewFrameOptions = nullptr;
    TBodyOptions *BodyOptions = nullptr;
    TFramesOptions *FramesOptions = nullptr;
    TFontDialog *FontDialog = nullptr;
    TParagrafDialog *ParagrafDialog = nullptr;
    TDListDialog *DListDialog = nullptr;
    TNewDListItem *NewDListItem = nullptr;
    TTableDialog *TableDialog = nullptr;
    TFormInputDialog *FormInputDialog = nullptr;
    TAppletDialog *AppletDialog = nullptr;
    TAboutBox *AboutBox = nullptr;
    TTextareaDialog *TextareaDialog = nullptr;
    TStyleDialog *StyleDialog = nullptr;
    TFindDialog *FindDialog1 = nullptr;

    // Application title for error boxes.
    static QString applicationTitle();
    void showError(const QString &message);

protected:
    void closeEvent(QCloseEvent *e) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dropEvent(QDropEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void FormCreate(const QStringList &arguments);
    void createDialogs();
    void buildMenus();
    void buildFileMenu(QMenuBar *bar);
    void buildEditMenu(QMenuBar *bar);
    void buildAboutMenu(QMenuBar *bar);
    void buildDocumentMenu(QMenuBar *bar);
    void buildPolishMenu(QMenuBar *bar);
    void buildSpecialCharsMenu(QMenuBar *bar);
    void buildFormatMenu(QMenuBar *bar);
    void buildSpecialFormatMenu(QMenuBar *bar);
    void buildInsertMenu(QMenuBar *bar);
    QMenu *addMenu(QMenuBar *bar, const char *name, const QString &caption);
    QMenu *addSubmenu(QMenu *menu, const char *name, const QString &caption);
    QAction *addItem(QMenu *menu, const char *name, const QString &caption,
                     const QKeySequence &key = {});
    template <typename Handler>
    QAction *addItem(QMenu *menu, const char *name, const QString &caption,
                     const QKeySequence &key, Handler handler);
    void addSeparator(QMenu *menu, const char *name);
    void reserveMenuShortcuts();
    bool matchesItemOf(const QMenu *menu, const QKeyEvent &key) const;
    void reactivateAfter(QDialog *dialog);

    void HTMLCodeChange();
    void setFileName(const QString &path);
    void openDroppedFile(const QString &path);

    QMenu *m_editMenu = nullptr;
    QMenu *m_headMenu = nullptr;
    TSaveDialog *SaveDialog1 = nullptr;
    std::unique_ptr<Preview> m_preview;
};
