#include "commands/FormCommands.h"

#include "commands/FormInputForm.h"
#include "commands/TextareaForm.h"
#include "engine/CaretGeometry.h"
#include "engine/EditBlock.h"
#include "engine/InsertionRoad.h"

namespace {

// A three-line block; the caret ends at the end of its middle line.
void threeLineBlock(InsertionRoad &road, const QString &open, const QString &middle,
                    const QString &close)
{
    const QString &crLf = InsertionRoad::CrLf;
    const QString ind = CaretGeometry::MakeSpaces(CaretGeometry::PrepareBlockLine(road, true) - 1);
    road.insertEndingOnLineAbove(open + crLf + ind + middle + crLf + ind + close);
}

} // namespace

void FormCommands::Formularz(InsertionRoad &road)
{
    EditBlock block(road);
    threeLineBlock(road, QStringLiteral("<FORM>"), QStringLiteral("  "), QStringLiteral("</FORM>"));
}

void FormCommands::Polewyboruopcji(InsertionRoad &road)
{
    EditBlock block(road);
    threeLineBlock(road, QStringLiteral("<SELECT>"), QStringLiteral("  <OPTION>"),
                   QStringLiteral("</SELECT>"));
}

void FormCommands::Submit(InsertionRoad &road, TFormInputDialog &dialog,
                          const QString &itemCaption)
{
    EditBlock block(road);
    dialog.setInputItemCaption(itemCaption);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int k = CaretGeometry::CaretBlockColumn(road);
    road.InsertAtCaret(inputTag(dialog) + InsertionRoad::CrLf + CaretGeometry::MakeSpaces(k - 1));
}

QString FormCommands::inputTag(const TFormInputDialog &dialog)
{
    QString tag = QStringLiteral("<INPUT Type=\"") + dialog.inputType()
                  + QStringLiteral("\" Name=\"") + dialog.inputName()
                  + QStringLiteral("\" Value=\"") + dialog.inputValue() + QLatin1Char('"');
    if (dialog.checkedInUse())
        tag += QStringLiteral(" Checked");
    if (!dialog.maxLengthInUse().isEmpty())
        tag += QStringLiteral(" maxLength=") + dialog.maxLengthInUse();
    if (!dialog.sizeInUse().isEmpty())
        tag += QStringLiteral(" Size=") + dialog.sizeInUse();
    if (!dialog.pictureInUse().isEmpty())
        tag += QStringLiteral(" Src=\"") + dialog.pictureInUse() + QLatin1Char('"');
    return tag + QLatin1Char('>');
}

void FormCommands::Wielowierszowepoletekstowe(InsertionRoad &road, TTextareaDialog &dialog)
{
    EditBlock block(road);
    if (dialog.exec() != QDialog::Accepted)
        return;
    CaretGeometry::StartBlockLine(road);
    road.InsertAtCaret(textareaText(dialog));
}

QString FormCommands::textareaText(const TTextareaDialog &dialog)
{
    QString text = QStringLiteral("<TEXTAREA");
    if (!dialog.columnsText().isEmpty())
        text += QStringLiteral(" Cols=") + dialog.columnsText();
    if (!dialog.rowsText().isEmpty())
        text += QStringLiteral(" Rows=") + dialog.rowsText();
    return text + QLatin1Char('>') + dialog.initialText() + QStringLiteral("</TEXTAREA>");
}
