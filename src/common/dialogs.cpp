#include "common/dialogs.h"

#include "common/constants.h"
#include "common/numbers.h"
#include "forms/commands.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include <limits>

namespace common {

namespace {

class QtDialogs : public DialogService {
public:
    QString prompt(const QString& prompt, const QString& title) override
    {
        forms::DialogScope scope;
        QInputDialog dialog(scope.owner());
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setWindowTitle(title);
        dialog.setLabelText(prompt);
        // The prompt shows as typed, never as markup; nothing typed or pasted is cut off.
        if (auto* label = dialog.findChild<QLabel*>())
            label->setTextFormat(Qt::PlainText);
        if (auto* field = dialog.findChild<QLineEdit*>())
            field->setMaxLength(std::numeric_limits<int>::max());
        dialog.setObjectName(QStringLiteral("PromptDialog"));
        if (scope.exec(dialog) != QDialog::Accepted)
            return QString();
        return dialog.textValue();
    }

    void message(const QString& text, MessageStyle style, const QString& title) override
    {
        forms::DialogScope scope;
        QMessageBox box(style == MessageStyle::Exclamation ? QMessageBox::Warning : QMessageBox::Information, title,
                        text, QMessageBox::Ok, scope.owner());
        box.setWindowModality(Qt::ApplicationModal);
        box.setTextFormat(Qt::PlainText);  // a refusal quotes the user's answer, which may look like markup
        // A selectable label takes its direction from the first strong letter even inside the quoted
        // answer's isolate, and a Hebrew answer would turn the sentence; Ctrl+C still copies the text.
        box.setTextInteractionFlags(Qt::NoTextInteraction);
        box.setObjectName(QStringLiteral("ResultMessage"));
        // The unit stands in the title alone, so the box is at least wide enough to show it.
        if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
            const int titleWidth = box.fontMetrics().horizontalAdvance(title) + 120;  // room for the frame's buttons
            grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                          grid->rowCount(), 0, 1, grid->columnCount());
        }
        scope.exec(box);
    }
};

QtDialogs& qtDialogs()
{
    static QtDialogs dialogs;
    return dialogs;
}

// Not owned: an installed service must stay alive until another one, or nullptr, replaces it.
DialogService* g_service = nullptr;

DialogService& service()
{
    return g_service ? *g_service : qtDialogs();
}

}  // namespace

void SetDialogService(DialogService* s)
{
    g_service = s;
}

QString PromptDialog(const QString& prompt, const QString& title)
{
    return service().prompt(prompt, title.isEmpty() ? QString::fromUtf8(ApplicationTitle) : title);
}

QString PromptDialog(const QString& prompt, double title)
{
    // A title of nan or infinity becomes the empty text here, and so ends up as ApplicationTitle.
    return PromptDialog(prompt, NumberToText(title));
}

void ResultMessage(double value, MessageStyle style, const QString& title)
{
    service().message(NumberToText(value), style, title);
}

void RefusalMessage(const QString& text, const QString& title)
{
    service().message(text, MessageStyle::Exclamation, title);
}

}  // namespace common
