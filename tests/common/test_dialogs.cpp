// The dialogs through the real Qt widgets, answered while they are on the screen, and printing
// into a picture area.
#include "common/constants.h"
#include "common/dialogs.h"
#include "common/print_area.h"
#include "common/refusal.h"
#include "forms/picture_area.h"
#include "forms/style.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Runs `answer` on the modal dialog once it is up; the dialog's exec() is running by then.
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
        answer(dialog);
    });
    timer->start();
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
        whenDialogShows([&](QWidget* w) {
            auto* dialog = qobject_cast<QInputDialog*>(w);
            QVERIFY(dialog);
            title = dialog->windowTitle();
            label = dialog->labelText();
            modal = dialog->windowModality() == Qt::ApplicationModal;
            QVERIFY(dialog->textValue().isEmpty());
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
        whenDialogShows([&](QWidget* w) {
            title = w->windowTitle();
            QTest::keyClicks(w->findChild<QLineEdit*>(), QStringLiteral("12"));
            qobject_cast<QDialog*>(w)->reject();
        });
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
        common::PromptDialog(QStringLiteral("RESISTANCE IN OHMS"), 3.0);
        QCOMPARE(title, QStringLiteral("3"));
    }

    void messageShowsTheNumberIconAndOneButton_data()
    {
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
            titleFits = box->width() >= box->fontMetrics().horizontalAdvance(box->windowTitle()) + 100;
            box->button(QMessageBox::Ok)->click();
        });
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
                           [] { return common::Quotient(12, 0, QStringLiteral("the resistance")); });
        QCOMPARE(text, QStringLiteral("The resistance must not be zero."));
        QCOMPARE(shownIcon, int(QMessageBox::Warning));
    }

    void numbersPrintWithASpaceOrTheirSign_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("printed");
        QTest::newRow("positive") << 3.0 << " 3 ";
        QTest::newRow("negative") << -3.0 << "-3 ";
        QTest::newRow("zero") << 0.0 << " 0 ";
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
        forms::PictureArea area(nullptr, false, &host);
        common::PrintLine(area, {3.0, QStringLiteral(" OHMS")});
        common::PrintLine(area);
        common::PrintLine(area, {QStringLiteral("a"), QStringLiteral("b"), -1.5});
        QCOMPARE(area.printedLines(), (QStringList{" 3  OHMS", "", "ab-1.5 "}));
        common::ClearArea(area);
        QVERIFY(area.printedLines().isEmpty());
    }
};

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
