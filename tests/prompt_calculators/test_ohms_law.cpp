/*
 * Runs the three Ohm's law commands with scripted answers and compares the resulting prompts and
 * messages, then checks the window's frame, menu, picture, caption and focus. The calculation rows
 * feed commands(), which expects the exact transcript: "?" lines are prompts, "!" lines are
 * messages with an icon number and a title. The rows cover ordinary results, empty answers,
 * refused input and numbers at both ends of the range of a double. The painting tests grab the
 * client area once the window is exposed and compare single pixels.
 */
#include "support/scripted_dialogs.h"
#include "support/window_test.h"

#include "forms/label.h"
#include "forms/picture_area.h"
#include "pictures/photographs.h"

#include <QAction>
#include <QtTest>

using shell::WindowClass;

class TestOhmsLaw : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Also runs between the data rows, so no row works on a window left behind by the row before
    // it.
    void cleanup() { closeAllWindows(); }

    void commands_data()
    {
        addTranscriptColumns();
        const QString volts = QStringLiteral("? ENTER APPLIED VOLTAGE | VOLTS");
        const QString amps = QStringLiteral("? ENTER KNOWN CURRENT | AMPERES");
        const QString ohms = QStringLiteral("? ENTER RESISTANCE | OHMS");
        // erk divides voltage by resistance, irk multiplies current by resistance, and eik divides
        // voltage by current. The title of the message is the unit of the answer. Results of erk
        // carry icon 48, as refusals do, while those of irk and eik carry 64, so the icon alone
        // does not tell a result from a refusal.
        QTest::newRow("12 V over 4 ohms is 3 A, with the exclamation icon")
            << "erk" << QStringList{"12", "4"} << QStringList{volts, ohms, "! 3 | 48 | AMPERES"};
        // As doubles, 1.5 x 2.2 gives 3.3000000000000003. Rounding to 15 significant digits is
        // what turns it into 3.3.
        QTest::newRow("1.5 A through 2.2 ohms is 3.3 V to 15 digits")
            << "irk" << QStringList{"1.5", "2.2"} << QStringList{amps, ohms, "! 3.3 | 64 | VOLTS"};
        QTest::newRow("12 V at 4 A is 3 ohms, with the information icon")
            << "eik" << QStringList{"12", "4"} << QStringList{volts, amps, "! 3 | 64 | OHMS"};
        // 4 / 12 shows 15 digits. Were the operands swapped, the message would be 3, the same as
        // in the first row, which is why the two rows belong together.
        QTest::newRow("the first answer is the dividend")
            << "erk" << QStringList{"4", "12"} << QStringList{volts, ohms, "! 0.333333333333333 | 48 | AMPERES"};
        QTest::newRow("a negative voltage is taken")
            << "erk" << QStringList{"-12", "4"} << QStringList{volts, ohms, "! -3 | 48 | AMPERES"};
        QTest::newRow("scientific notation")
            << "erk" << QStringList{"1.25E+6", "2.5E+3"} << QStringList{volts, ohms, "! 500 | 48 | AMPERES"};
        QTest::newRow("no voltage, no current")
            << "erk" << QStringList{"0", "4"} << QStringList{volts, ohms, "! 0 | 48 | AMPERES"};
        QTest::newRow("no current, no voltage")
            << "irk" << QStringList{"0", "4"} << QStringList{amps, ohms, "! 0 | 64 | VOLTS"};
        // Zero is refused only as a divisor. Here it is the dividend, 0 / 4, and the answer is a
        // plain 0.
        QTest::newRow("no voltage, no resistance")
            << "eik" << QStringList{"0", "4"} << QStringList{volts, amps, "! 0 | 64 | OHMS"};

        // An empty answer stops the command at once and without a message, whichever of the two
        // dialogs it comes from.
        QTest::newRow("cancel on the voltage: no resistance dialog") << "erk" << QStringList{""} << QStringList{volts};
        QTest::newRow("cancel on the current: no resistance dialog") << "irk" << QStringList{""} << QStringList{amps};
        QTest::newRow("empty resistance: no message") << "erk" << QStringList{"12", ""} << QStringList{volts, ohms};
        QTest::newRow("empty resistance for a voltage: no message")
            << "irk" << QStringList{"2", ""} << QStringList{amps, ohms};
        QTest::newRow("empty current: no message") << "eik" << QStringList{"12", ""} << QStringList{volts, amps};

        QTest::newRow("zero resistance refused")
            << "erk" << QStringList{"12", "0"}
            << QStringList{volts, ohms, "! The resistance must not be zero. | 48 | AMPERES"};
        // The divisor of eik is the current, so the message names the current here and the
        // resistance in the row for erk.
        QTest::newRow("zero current refused")
            << "eik" << QStringList{"12", "0"}
            << QStringList{volts, amps, "! The current must not be zero. | 48 | OHMS"};
        QTest::newRow("a zero resistance is harmless in a product")
            << "irk" << QStringList{"2", "0"} << QStringList{amps, ohms, "! 0 | 64 | VOLTS"};
        // The first answer is not checked while the dialogs run: the prompt for the current still
        // appears, and the refusal follows it.
        QTest::newRow("a bad voltage is met after both dialogs")
            << "eik" << QStringList{"12V", "4"}
            << QStringList{
                   volts, amps,
                   "! \"\u206812V\u2069\" is not a number. The voltage must be a number, such as 4.7 or 4.7E+3. | 48 | "
                   "OHMS"};
        // Only a truly empty answer counts as a cancel. Three blanks go on to the parser, and the
        // message quotes them unchanged.
        QTest::newRow("blanks are not empty: refused as no number")
            << "irk" << QStringList{"2", "   "}
            << QStringList{
                   amps, ohms,
                   "! \"\u2068   \u2069\" is not a number. The resistance must be a number, such as 4.7 or 4.7E+3. | "
                   "48 | VOLTS"};
        QTest::newRow("a voltage beyond range refused")
            << "irk" << QStringList{"1E200", "1E200"}
            << QStringList{
                   amps, ohms,
                   "! The result is beyond the range of numbers this program can work with (about 1E+308). | 48 | "
                   "VOLTS"};
        // A small divisor can overflow too: 1E300 / 1E-300 would be 1E+600.
        QTest::newRow("a quotient beyond range refused")
            << "erk" << QStringList{"1E300", "1E-300"}
            << QStringList{
                   volts, ohms,
                   "! The result is beyond the range of numbers this program can work with (about 1E+308). | 48 | "
                   "AMPERES"};

        // Below the normal doubles a number keeps too few digits, or none.
        const QString tooSmall = QStringLiteral(" is too small for this program to work with (below about 2.2E-308).");
        QTest::newRow("a resistance too small for a double is not called zero")
            << "erk" << QStringList{"12", "1E-400"}
            << QStringList{volts, ohms, "! \"\u20681E-400\u2069\"" + tooSmall + " | 48 | AMPERES"};
        QTest::newRow("a current too small for a double is not called zero")
            << "eik" << QStringList{"12", "1E-999"}
            << QStringList{volts, amps, "! \"\u20681E-999\u2069\"" + tooSmall + " | 48 | OHMS"};
        // 4.9E-324 is the smallest double above zero, so it does not parse to 0. It is still
        // refused as input, since it lies below the limit of about 2.2E-308, although dividing it
        // by 1 would lose nothing more.
        QTest::newRow("a subnormal voltage is too small")
            << "erk" << QStringList{"4.9E-324", "1"}
            << QStringList{volts, ohms, "! \"\u20684.9E-324\u2069\"" + tooSmall + " | 48 | AMPERES"};
        // The product 1E-400 rounds to 0 although neither factor is 0. In the row with a
        // resistance of 0 above, the product really is 0 and is shown.
        QTest::newRow("a product that vanishes is too small, not 0")
            << "irk" << QStringList{"1E-200", "1E-200"}
            << QStringList{amps, ohms, "! The result" + tooSmall + " | 48 | VOLTS"};
        // 1E-300 / 1E+10 is 1E-310, a subnormal double and not 0, so a test for zero alone would
        // let it through.
        QTest::newRow("a quotient below the normal doubles is too small")
            << "eik" << QStringList{"1E-300", "1E+10"}
            << QStringList{volts, amps, "! The result" + tooSmall + " | 48 | OHMS"};
    }

    void commands()
    {
        QFETCH(QString, item);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, shown);
        QCOMPARE(transcriptOf(WindowClass::OLAW, item, answers), shown);
    }

    // Triggers two commands in one window and checks that the second asks for its own values and
    // does not reuse those of the first.
    void commandsRunAgainFromScratch()
    {
        ScriptedDialogs dialogs;
        forms::Form* w = shell::OpenWindow(WindowClass::OLAW);
        // The queue serves both commands in order: erk takes 12 and 4 and shows 3, then eik takes
        // 12 and the empty answer and ends silently. That makes four prompts but one message. The
        // answers must be queued before the first trigger.
        dialogs.answer({"12", "4", "12", ""});
        w->menuItem("erk")->trigger();
        w->menuItem("eik")->trigger();
        QCOMPARE(dialogs.messages(), QStringList{"! 3 | 48 | AMPERES"});
        QCOMPARE(dialogs.prompts(), 4);
    }

    void layoutAndMenu()
    {
        forms::Form* w = shell::OpenWindow(WindowClass::OLAW);
        QCOMPARE(frameOf(*w),
                 QStringLiteral("OHM'S LAW FOR DC | 574x303 | fixed size | no minimize box | no maximize box"));
        QCOMPARE(w->clientArea()->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(menuOutline(*w), (QStringList{
                                      "uu 1 Calculate",
                                      "  erk 1 E and R Known",
                                      "  irk 1 I and R Known",
                                      "  eik 2 E and I Known",
                                  }));
    }

    void portraitInItsFrameWithACaptionBelow()
    {
        forms::Form* w = shell::OpenWindow(WindowClass::OLAW);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        forms::PictureArea* picture = w->pictureArea("Picture1");
        forms::Label* caption = w->label("Label1");
        QVERIFY(picture && caption);
        QCOMPARE(picture->geometry(), QRect(264, 112, 121, 113));
        QCOMPARE(picture->frameWidth(), 2);
        QCOMPARE(caption->geometry(), QRect(272, 232, 113, 17));
        // Both right edges are at x = 384: 264 + 121 - 1 for the picture and 272 + 113 - 1 for the
        // caption.
        QCOMPARE(caption->geometry().right(), picture->geometry().right());
        QVERIFY(!caption->isEnabled());
        QCOMPARE(caption->wrappedLines().size(), 1);

        // Inside the two-pixel frame the portrait shows unscaled from its top-left, clipped.
        const QImage portrait = pictures::PortraitPhotograph(1.0).convertToFormat(QImage::Format_RGB32);
        const QImage shot = grabClient(*w);
        const QPoint inside = picture->geometry().topLeft() + QPoint(2, 2);
        // The frame takes two pixels on every side, leaving 117 x 109 inside. So (0, 0) and (116,
        // 108) are the first and last visible pixels of the portrait; a shifted or scaled picture
        // would show other pixels there.
        for (const QPoint p : {QPoint(0, 0), QPoint(58, 40), QPoint(30, 90), QPoint(116, 108)})
            QCOMPARE(shot.pixel(inside + p), portrait.pixel(p));
        // The frame is the platform's sunken border, all four sides showing on the white window:
        // outer edges dark grey top-left and white bottom-right, inner black and light grey.
        const QRect frame = picture->geometry();
        // The edges are sampled at their middles, away from the corners where two differently
        // coloured sides meet.
        const QPoint middle = frame.center();
        const QRgb darkGrey = qRgb(0x80, 0x80, 0x80), lightGrey = qRgb(0xC0, 0xC0, 0xC0);
        const QRgb black = qRgb(0, 0, 0), white = qRgb(0xFF, 0xFF, 0xFF);
        // Each side is two pixels deep: the first four checks cover the top and left, outer line
        // before inner, and the last four the bottom and right.
        QCOMPARE(shot.pixel(middle.x(), frame.top()), darkGrey);
        QCOMPARE(shot.pixel(frame.left(), middle.y()), darkGrey);
        QCOMPARE(shot.pixel(middle.x(), frame.top() + 1), black);
        QCOMPARE(shot.pixel(frame.left() + 1, middle.y()), black);
        QCOMPARE(shot.pixel(middle.x(), frame.bottom()), white);
        QCOMPARE(shot.pixel(frame.right(), middle.y()), white);
        QCOMPARE(shot.pixel(middle.x(), frame.bottom() - 1), lightGrey);
        QCOMPARE(shot.pixel(frame.right() - 1, middle.y()), lightGrey);
        saveShot(*w, QStringLiteral("OLAW"));
    }

    // A disabled caption draws greyed, never in the window's black.
    void captionIsGreyed()
    {
        forms::Form* w = shell::OpenWindow(WindowClass::OLAW);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QImage shot = grabClient(*w);
        int darkest = 255;
        int ink = 0;
        const QRect box = w->label("Label1")->geometry();
        // Scans the caption's whole box, noting its darkest pixel and counting those clearly
        // darker than white. QRect's bottom() and right() are the last pixels inside, hence the <=
        // in both loops.
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const int grey = qGray(shot.pixel(x, y));
                darkest = std::min(darkest, grey);
                ink += grey < 250;
            }
        }
        QVERIFY(ink > 20);  // the caption is drawn
        // Without the ink check above, an empty white box would pass here, as its darkest grey is
        // far above 0x60. On failure the measured value is printed.
        QVERIFY2(darkest > 0x60, qPrintable(QStringLiteral("darkest grey %1").arg(darkest)));
    }

    void focusGoesToThePictureArea()
    {
        forms::Form* w = shell::OpenWindow(WindowClass::OLAW);
        QVERIFY(QTest::qWaitForWindowActive(w));
        // The picture area takes the focus as soon as the window is active, without a click or a
        // key.
        QCOMPARE(QApplication::focusWidget(), w->pictureArea("Picture1"));
    }
};

QTEST_MAIN(TestOhmsLaw)
#include "test_ohms_law.moc"
