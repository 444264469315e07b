// The dialogs through the real Qt widgets, answered while they are on the screen, and printing
// into a picture area.
#include "common/constants.h"
#include "common/dialogs.h"
#include "common/formulas.h"
#include "common/print_area.h"
#include "common/refusal.h"
#include "forms/picture_area.h"
#include "forms/style.h"
#include "support/window_test.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Runs `answer` on the modal dialog once it is up; the dialog's exec() is running by then. An
// answer that fails a check returns before closing its dialog: the dialog is closed for it, so the
// test reports the failure instead of waiting for ever.
void whenDialogShows(std::function<void(QWidget*)> answer)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, answer = std::move(answer)] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        const QPointer<QWidget> shown = dialog;
        answer(dialog);
        if (QTest::currentTestFailed() && shown && shown->isVisible())
            qobject_cast<QDialog*>(shown.data())->reject();
    });
    timer->start();
}

// Pastes `text` into the field as the user does, with the paste key.
void paste(QLineEdit* field, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(field, QKeySequence::Paste);
}

QString notANumberMessage(const QString& shownAnswer)
{
    return QStringLiteral("\"\u2068%1\u2069\" is not a number. The voltage must be a number, such as 4.7 or 4.7E+3.")
        .arg(shownAnswer);
}

// Where the caret before text[index] stands when the message is laid out on one line, with the
// direction taken from the text as a label does.
qreal xOf(const QString& text, qsizetype index)
{
    QTextLayout layout(text, QApplication::font());
    QTextOption option;
    option.setTextDirection(Qt::LayoutDirectionAuto);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    return line.cursorToX(int(index));
}

// The leftmost dark pixel of each line of text in a picture of a label, top to bottom.
QList<int> inkLineStarts(const QImage& picture)
{
    QList<int> starts;
    bool inLine = false;
    for (int y = 0; y < picture.height(); ++y) {
        int left = -1;
        for (int x = 0; x < picture.width() && left < 0; ++x) {
            if (qGray(picture.pixel(x, y)) < 128)
                left = x;
        }
        if (left >= 0 && !inLine)
            starts << left;
        else if (left >= 0)
            starts.last() = std::min(starts.last(), left);
        inLine = left >= 0;
    }
    return starts;
}

}  // namespace

class TestDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { forms::UseFormsStyle(); }  // the program's style, as its first window installs it

    // A dialog's icons are drawn once for the whole run. The style's icons used to be new at each
    // dialog, and every new icon leaves its pixmaps in the pixmap cache: memory that grew with
    // every command, over the whole run.
    void iconsOfDialogsAreDrawnOnceForTheRun()
    {
        QList<qint64> drawn;
        for (int i = 0; i < 2; ++i) {
            whenDialogShows([&](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                drawn << box->iconPixmap().cacheKey();
                box->accept();
            });
            common::ResultMessage(3, common::MessageStyle::Exclamation, QStringLiteral("AMPERES"));
        }
        QCOMPARE(drawn.size(), 2);
        QCOMPARE(drawn[1], drawn[0]);
        // The OK and Cancel icons of a dialog's buttons, where the desktop shows them.
        const QStyle* style = QApplication::style();
        for (const QStyle::StandardPixmap which : {QStyle::SP_DialogOkButton, QStyle::SP_DialogCancelButton})
            QCOMPARE(style->standardIcon(which).cacheKey(), style->standardIcon(which).cacheKey());
    }

    void promptShowsItsTextsAndGivesTheTypedText()
    {
        QString title, label;
        bool modal = false;
        // The locals can be captured by reference because the dialog is answered before
        // PromptDialog returns. They carry what was seen out to the checks below, when the dialog
        // is gone.
        whenDialogShows([&](QWidget* w) {
            auto* dialog = qobject_cast<QInputDialog*>(w);
            QVERIFY(dialog);
            title = dialog->windowTitle();
            label = dialog->labelText();
            modal = dialog->windowModality() == Qt::ApplicationModal;
            QVERIFY(dialog->textValue().isEmpty());
            // Real key events go to the line edit, so the text takes the same way as a user's
            // typing.
            QTest::keyClicks(dialog->findChild<QLineEdit*>(), QStringLiteral("4.7k"));
            dialog->accept();
        });
        QCOMPARE(common::PromptDialog(QStringLiteral("ENTER RESISTANCE"), QStringLiteral("OHMS")),
                 QStringLiteral("4.7k"));
        QCOMPARE(title, QStringLiteral("OHMS"));
        QCOMPARE(label, QStringLiteral("ENTER RESISTANCE"));
        QVERIFY(modal);
    }

    void promptWithoutTitleShowsTheApplicationTitleAndCancelGivesEmpty()
    {
        QString title;
        // Something is typed before the cancel, so the empty result proves that the text was
        // dropped and not that the field was empty.
        whenDialogShows([&](QWidget* w) {
            title = w->windowTitle();
            QTest::keyClicks(w->findChild<QLineEdit*>(), QStringLiteral("12"));
            qobject_cast<QDialog*>(w)->reject();
        });
        // QString() compares equal to any empty string, so this does not tell a null result from
        // an empty one.
        QCOMPARE(common::PromptDialog(QStringLiteral("Value of Resistor in OHMS")), QString());
        QCOMPARE(title, QString::fromUtf8(common::ApplicationTitle));
    }

    void numberTitleIsWrittenAsNumberToTextWritesIt()
    {
        QString title;
        whenDialogShows([&](QWidget* w) {
            title = w->windowTitle();
            qobject_cast<QDialog*>(w)->reject();
        });
        // The title is given as a double and must come out as "3", without a decimal point. The
        // returned text does not matter here.
        common::PromptDialog(QStringLiteral("RESISTANCE IN OHMS"), 3.0);
        QCOMPARE(title, QStringLiteral("3"));
    }

    void messageShowsTheNumberIconAndOneButton_data()
    {
        // Both enums travel through the table as int, and the test casts the style back before the
        // call.
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("icon");
        QTest::newRow("information") << int(common::MessageStyle::Information) << int(QMessageBox::Information);
        QTest::newRow("exclamation") << int(common::MessageStyle::Exclamation) << int(QMessageBox::Warning);
    }
    void messageShowsTheNumberIconAndOneButton()
    {
        QFETCH(int, style);
        QFETCH(int, icon);
        QString text, title;
        // No icon has the value -1, so a message that was never shown cannot pass the comparison.
        int shownIcon = -1;
        qsizetype buttons = 0;
        bool titleFits = false;
        whenDialogShows([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            text = box->text();
            title = box->windowTitle();
            shownIcon = int(box->icon());
            buttons = box->buttons().size();
            // The width must cover the title in the box's own font plus 100 pixels for the frame's
            // buttons.
            titleFits = box->width() >= box->fontMetrics().horizontalAdvance(box->windowTitle()) + 100;
            box->button(QMessageBox::Ok)->click();
        });
        // In doubles 1.5 * 2.2 is slightly more than 3.3, so the text "3.3" also shows that the
        // message rounds as NumberToText does.
        common::ResultMessage(1.5 * 2.2, common::MessageStyle(style), QStringLiteral("Power Consumption-Watts"));
        QCOMPARE(text, QStringLiteral("3.3"));
        QCOMPARE(title, QStringLiteral("Power Consumption-Watts"));
        QVERIFY(titleFits);  // the unit is in the title: a narrow box would cut it off, beside the frame's buttons
        QCOMPARE(shownIcon, icon);
        QCOMPARE(buttons, 1);
    }

    void refusalIsShownInsteadOfTheNumber()
    {
        QString text;
        int shownIcon = -1;
        whenDialogShows([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            text = box->text();
            shownIcon = int(box->icon());
            box->accept();
        });
        common::ShowResult(QStringLiteral("AMPERES"), common::MessageStyle::Information,
                           [] { return formulas::Current(12, 0); });
        QCOMPARE(text, QStringLiteral("The resistance must not be zero."));
        QCOMPARE(shownIcon, int(QMessageBox::Warning));
    }

    // The default limit of a line edit, 32767 characters, would keep "000...05" and show 1.25.
    void aPastedAnswerIsNotCutShort()
    {
        const QString voltage = QString(32766, QLatin1Char('0')) + QStringLiteral("512");
        qsizetype held = 0;
        QString shown;
        whenDialogShows([&](QWidget* first) {
            auto* field = first->findChild<QLineEdit*>();
            paste(field, voltage);
            held = field->text().size();
            whenDialogShows([&](QWidget* second) {
                QTest::keyClicks(second->findChild<QLineEdit*>(), QStringLiteral("4"));
                whenDialogShows([&](QWidget* box) {
                    shown = qobject_cast<QMessageBox*>(box)->text();
                    qobject_cast<QDialog*>(box)->accept();
                });
                qobject_cast<QDialog*>(second)->accept();
            });
            qobject_cast<QDialog*>(first)->accept();
        });
        shell::OpenWindow(shell::WindowClass::OLAW)->menuItem("erk")->trigger();
        closeAllWindows();
        QCOMPARE(held, voltage.size());
        QCOMPARE(shown, QStringLiteral("128"));
    }

    // An answer or a prompt that looks like markup shows as typed, not bold or as a heading.
    void markupShowsAsText()
    {
        QString promptLabel;
        int promptFormat = -1;
        whenDialogShows([&](QWidget* w) {
            const auto* label = w->findChild<QLabel*>();
            promptLabel = label->text();
            promptFormat = int(label->textFormat());
            qobject_cast<QDialog*>(w)->reject();
        });
        common::PromptDialog(QStringLiteral("<h1>BIG</h1>"), QStringLiteral("VOLTS"));
        QCOMPARE(promptFormat, int(Qt::PlainText));
        QCOMPARE(promptLabel, QStringLiteral("<h1>BIG</h1>"));

        QString text;
        int boxFormat = -1, labelFormat = -1;
        whenDialogShows([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            text = box->text();
            boxFormat = int(box->textFormat());
            for (const QLabel* label : box->findChildren<QLabel*>()) {
                if (label->text() == text)
                    labelFormat = int(label->textFormat());
            }
            saveShot(*box, QStringLiteral("refusal-of-markup"));
            box->accept();
        });
        common::ShowResult(QStringLiteral("AMPERES"), common::MessageStyle::Exclamation, [] {
            return common::NumberFrom(QStringLiteral("<b>12</b>"), QStringLiteral("the voltage"));
        });
        QCOMPARE(text, notANumberMessage(QStringLiteral("<b>12</b>")));
        QCOMPARE(boxFormat, int(Qt::PlainText));
        QCOMPARE(labelFormat, int(Qt::PlainText));
    }

    // The answer is quoted in an isolate of its own, and what shows nothing is shown.
    void answerIsQuotedVisiblyAndApart_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        const QString emoji = QString::fromUtf8("\U0001F50C");
        // clang-format off
        QTest::newRow("markup") << "<b>12</b>" << "<b>12</b>";
        QTest::newRow("right-to-left override") << QString::fromUtf8("4\u202E7") << "4[U+202E]7";
        QTest::newRow("zero-width space") << QString::fromUtf8("1\u200B2") << "1[U+200B]2";
        QTest::newRow("isolate marks of its own") << QString::fromUtf8("\u2069x\u2068") << "[U+2069]x[U+2068]";
        QTest::newRow("NUL") << (QStringLiteral("1") + QChar(0) + QStringLiteral("2")) << QString::fromUtf8("1\u24002");
        QTest::newRow("tab and line feed") << "1\t2\n" << QString::fromUtf8("1\u24092\u240A");
        QTest::newRow("DEL") << "5\x7F" << QString::fromUtf8("5\u2421");
        QTest::newRow("next line, a C1 control") << QString::fromUtf8("5\u0085") << "5[U+0085]";
        QTest::newRow("Hebrew as typed") << QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD") << QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD");
        QTest::newRow("24 characters are shown whole") << QString(24, QLatin1Char('a')) << QString(24, QLatin1Char('a'));
        QTest::newRow("longer ones are cut at 24") << QString(30, QLatin1Char('a')) << QString(24, QLatin1Char('a')) + "...";
        QTest::newRow("no emoji is cut in half")
            << QLatin1Char('a') + emoji.repeated(12) << QLatin1Char('a') + emoji.repeated(11) + "...";
        QTest::newRow("codes count as shown")
            << QString::fromUtf8("\u202E\u202E\u202E\u202E") << "[U+202E][U+202E][U+202E]...";
        QTest::newRow("half a character") << (QChar(0xD800) + QStringLiteral("1")) << QString::fromUtf8("\uFFFD1");
        // clang-format on
    }
    void answerIsQuotedVisiblyAndApart()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        const QString message = common::NotANumber(typed, QStringLiteral("the voltage")).message;
        QCOMPARE(message, notANumberMessage(shown));
        QVERIFY(message.isValidUtf16());
    }

    // Laid out, the quote stands first on the left and the sentence reads left to right after it;
    // in the box every line starts at the left edge.
    void theSentenceKeepsItsDirection_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("right-to-left override") << QString::fromUtf8("4\u202E7");
        QTest::newRow("Hebrew") << QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD 4");
    }
    void theSentenceKeepsItsDirection()
    {
        QFETCH(QString, typed);
        const QString message = common::NotANumber(typed, QStringLiteral("the voltage")).message;
        const qsizetype is = message.indexOf(QStringLiteral("is not"));
        const qsizetype number = message.indexOf(QStringLiteral("number"));
        QVERIFY2(xOf(message, 0) < xOf(message, is), "the quote is not on the left");
        QVERIFY2(xOf(message, is) < xOf(message, number), "the sentence runs right to left");

        QList<int> lineStarts;
        whenDialogShows([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            for (QLabel* label : box->findChildren<QLabel*>()) {
                if (label->text() == box->text())
                    lineStarts = inkLineStarts(label->grab().toImage());
            }
            box->accept();
        });
        common::ShowResult(QStringLiteral("AMPERES"), common::MessageStyle::Exclamation,
                           [&] { return common::NumberFrom(typed, QStringLiteral("the voltage")); });
        QVERIFY2(lineStarts.size() >= 2, "the refusal is not on two lines or more");
        for (int start : lineStarts)
            QVERIFY2(start - lineStarts.first() <= 4 && lineStarts.first() - start <= 4, "a line stands to the right");
    }

    // A blank stands where a minus sign would, and one more blank follows the number, so 3 prints
    // as " 3 " and -3 as "-3 ".
    void numbersPrintWithASpaceOrTheirSign_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("printed");
        QTest::newRow("positive") << 3.0 << " 3 ";
        QTest::newRow("negative") << -3.0 << "-3 ";
        QTest::newRow("zero") << 0.0 << " 0 ";
        // Negative zero prints like zero, with the blank and no sign.
        QTest::newRow("negative zero") << -0.0 << " 0 ";
        QTest::newRow("small") << 5e-7 << " 5E-7 ";
    }
    void numbersPrintWithASpaceOrTheirSign()
    {
        QFETCH(double, value);
        QFETCH(QString, printed);
        QCOMPARE(common::PrintedNumber(value), printed);
    }

    void printedLineJoinsItsItems()
    {
        QWidget host;
        // The host is declared first and therefore outlives the area that is given its address.
        forms::PictureArea area(nullptr, false, &host);
        common::PrintLine(area, {3.0, QStringLiteral(" OHMS")});
        common::PrintLine(area);
        common::PrintLine(area, {QStringLiteral("a"), QStringLiteral("b"), -1.5});
        // Items are joined with nothing between them: the blank after " 3 " and the one before
        // "OHMS" make two. A call without items still adds a line, an empty one.
        QCOMPARE(area.printedLines(), (QStringList{" 3  OHMS", "", "ab-1.5 "}));
        common::ClearArea(area);
        QVERIFY(area.printedLines().isEmpty());
    }
};

// Starts a full QApplication, which the widgets and the qApp used by the timer need.
QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
