/*
 * Drives the AC value converter as a user would: a value goes into acin, one button picks the kind
 * it is given in, another the kind wanted, and CONVERT prints one line on the strip. The kinds
 * stand as text in ACI and ACO, which can also be typed into. Checks look at those texts, at the
 * strip and at which buttons are disabled. The helpers find the window through shell::Instance, so
 * it has to be open before they are used, and cleanup closes it after each run.
 */
#include "field_test.h"

#include "forms/label.h"

using shell::WindowClass;

namespace {

// Command1 to Command4 choose the input kind, Command5 to Command8 the output kind in the same
// order, and Command9 is CONVERT. The output button of a kind is thus four above its input button:
// RMS is Command2 and Command6. The results of disabledButtons and the captions in layout follow
// the order of this list.
const char* const kButtons[] = {"Command1", "Command2", "Command3", "Command4", "Command5",
                                "Command6", "Command7", "Command8", "Command9"};

}  // namespace

class TestAcConverter : public QObject {
    Q_OBJECT

private:
    static forms::Form* openAc() { return shell::OpenWindow(WindowClass::ac); }
    // Looks the window up afresh at each call, so no test holds a button of a window already
    // closed. It must not be called while none is open, when Instance is null.
    static QPushButton* button(const QString& name)
    {
        // The temporary byte array lives until the end of the whole expression, long enough for
        // the lookup by name.
        return shell::Instance(WindowClass::ac)->button(name.toUtf8().constData());
    }

    // The buttons that cannot be pressed now: the window's whole state besides its texts.
    static QStringList disabledButtons()
    {
        QStringList disabled;
        for (const char* name : kButtons) {
            if (!button(QString::fromLatin1(name))->isEnabled())
                disabled << QString::fromLatin1(name);
        }
        return disabled;
    }

    static QString text(const char* field) { return shell::Instance(WindowClass::ac)->field(field)->text(); }

    // Types the value, presses the kind buttons given, then CONVERT.
    static forms::Form* convert(const QString& value, const QStringList& kindButtons)
    {
        // The input kind must come first in `kindButtons`: at opening the output buttons are
        // disabled and a click on them does nothing. Choosing an output kind is what enables
        // CONVERT, so it comes last.
        forms::Form* w = openAc();
        typeOver(w->field("acin"), value);
        for (const QString& name : kindButtons)
            press(button(name));
        press(w->button("Command9"));
        return w;
    }

private Q_SLOTS:
    // Qt Test calls this after each test function and each data row, also after a failed one, so
    // the next starts with a newly opened window.
    void cleanup() { closeAllWindows(); }

    void opensWithNoKindChosen()
    {
        forms::Form* w = openAc();
        // Without an active window the application has no focus widget, and both the focus check
        // and the walk with Tab need one.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(QApplication::focusWidget(), w->field("acin"));
        QCOMPARE(text("ACI"), QString());
        QCOMPARE(text("ACO"), QString());
        QVERIFY(stripLines(*w).isEmpty());
        // With no input kind chosen, there is nothing to convert to, so all output buttons and
        // CONVERT are off.
        QCOMPARE(disabledButtons(), (QStringList{"Command5", "Command6", "Command7", "Command8", "Command9"}));
        // The disabled buttons are passed over, then the kind fields and the strip.
        QCOMPARE(tabWalk(8),
                 (QStringList{"Command1", "Command2", "Command3", "Command4", "ACI", "ACO", "Picture1", "acin"}));
    }

    void layout()
    {
        forms::Form* w = openAc();
        QCOMPARE(frameOf(*w),
                 QStringLiteral("AC VALUE CONVERTER | 439x288 | size can change | minimize box | maximize box"));
        QVERIFY(!w->menuBar());
        QStringList captions;
        for (const char* name : kButtons)
            captions << button(QString::fromLatin1(name))->text();
        // The same four captions appear twice, so a button's place in the list, not its caption,
        // tells input from output.
        QCOMPARE(captions, (QStringList{"AVERAGE", "RMS", "PEAK", "PEAK TO PEAK", "AVERAGE", "RMS", "PEAK",
                                        "PEAK TO PEAK", "CONVERT"}));
        // The kind fields are drawn without a frame, unlike the value field, but still take typed
        // text, which typedKinds relies on.
        QVERIFY(!w->field("ACI")->hasFrame());
        QVERIFY(!w->field("ACO")->hasFrame());
        QVERIFY(w->field("acin")->hasFrame());

        // The arrow lies beneath the kind fields and the strip that its box reaches into.
        const QObjectList stack = w->clientArea()->children();
        QCOMPARE(w->label("Label1")->text(), QStringLiteral("---->"));
        // Children of a widget are listed from the bottom of the stack to the top, so the smaller
        // index is painted beneath. The casts give the list one common type.
        for (QWidget* above : {static_cast<QWidget*>(w->field("ACI")), static_cast<QWidget*>(w->field("ACO")),
                               static_cast<QWidget*>(w->pictureArea("Picture1"))})
            QVERIFY2(stack.indexOf(w->label("Label1")) < stack.indexOf(above), qPrintable(above->objectName()));

        forms::PictureArea* strip = w->pictureArea("Picture1");
        QCOMPARE(strip->frameWidth(), 0);
        QCOMPARE(strip->font().pointSizeF(), 18.0);
        // Room for one line of text but not for two, so a second printed line could not be seen.
        QVERIFY(strip->height() >= strip->fontMetrics().height());
        QVERIFY(strip->height() < 2 * strip->fontMetrics().height());

        // This calls openAc a second time while the window is open. The lines below go on with
        // `w`, so they count on getting the same window back.
        convert(QStringLiteral("1"), {"Command2", "Command7"});
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Shows that the result is really painted, and in red; printedLines alone would not tell.
        QVERIFY(redPixels(*w) > 10);
        saveShot(*w, QStringLiteral("ac"));
    }

    void inputKind_data()
    {
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QString>("kind");
        // Lists what cannot be pressed after the click: the output button of the same kind, as a
        // kind is not converted to itself, and CONVERT, until an output kind is chosen again.
        QTest::addColumn<QStringList>("disabled");
        // clang-format off
        QTest::newRow("AVERAGE") << "Command1" << "AVERAGE" << QStringList{"Command5", "Command9"};
        QTest::newRow("RMS, the kind already chosen") << "Command2" << "RMS" << QStringList{"Command6", "Command9"};
        QTest::newRow("PEAK") << "Command3" << "PEAK" << QStringList{"Command7", "Command9"};
        QTest::newRow("PEAK TO PEAK") << "Command4" << "PEAK TO PEAK" << QStringList{"Command8", "Command9"};
        // clang-format on
    }

    // From a shown result: an input kind empties the strip and ACO and disables CONVERT.
    void inputKind()
    {
        QFETCH(QString, pressed);
        QFETCH(QString, kind);
        QFETCH(QStringList, disabled);
        // Starts from RMS to PEAK, where Command6 is disabled. Choosing another input kind must
        // enable it again, and choosing RMS once more must clear the result all the same.
        forms::Form* w = convert(QStringLiteral("1"), {"Command2", "Command7"});
        QCOMPARE(stripLines(*w), QStringList{" 1.414 "});
        press(button(pressed));
        QCOMPARE(text("ACI"), kind);
        QCOMPARE(text("ACO"), QString());
        QVERIFY(stripLines(*w).isEmpty());
        // The strip's description for screen readers has to be emptied along with the drawn line,
        // or it would go on reading out the old result.
        QCOMPARE(accessibleStrip(*w), QString());
        QCOMPARE(disabledButtons(), disabled);
    }

    void outputKind_data()
    {
        QTest::addColumn<QStringList>("before");  // buttons pressed and fields typed into, in order
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QString>("aco");
        QTest::addColumn<QStringList>("disabled");
        // clang-format off
        QTest::newRow("first output kind") << QStringList{"Command1"} << "Command6" << "RMS"
                                           << QStringList{"Command5"};
        QTest::newRow("another output kind after a result") << QStringList{"Command1", "Command6", "Command9"}
                                                            << "Command8" << "PEAK TO PEAK" << QStringList{"Command5"};
        // Pressing an output button does not disable it. It can be pressed again, and that clears
        // the strip too.
        QTest::newRow("the same output kind again") << QStringList{"Command3", "Command5", "Command9"} << "Command5"
                                                    << "AVERAGE" << QStringList{"Command7"};
        // CONVERT with an empty ACO prints a line and then disables itself. Choosing an output
        // kind must enable it again, so Command9 is missing from the expected list.
        QTest::newRow("after CONVERT was disabled by an empty ACO")
            << QStringList{"Command4", "Command7", "empty ACO", "Command9"} << "Command6" << "RMS"
            << QStringList{"Command8"};
        // clang-format on
    }

    void outputKind()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, pressed);
        QFETCH(QString, aco);
        QFETCH(QStringList, disabled);
        forms::Form* w = openAc();
        typeOver(w->field("acin"), QStringLiteral("1"));
        for (const QString& step : before) {
            // This step is no button name; it stands for deleting the text of ACO by hand.
            if (step == QLatin1String("empty ACO"))
                typeOver(w->field("ACO"), QString());
            else
                press(button(step));
        }
        const QString aci = text("ACI");
        // Makes sure the steps led to the intended start: one line if CONVERT came last, else
        // none. Without this the check for an empty strip below could pass for nothing.
        QCOMPARE(stripLines(*w).size(), before.endsWith(QStringLiteral("Command9")) ? 1 : 0);

        press(button(pressed));
        QCOMPARE(text("ACO"), aco);
        // An output kind changes ACO alone; the input kind chosen before stays.
        QCOMPARE(text("ACI"), aci);
        QVERIFY(stripLines(*w).isEmpty());  // no new result until CONVERT
        QCOMPARE(disabledButtons(), disabled);
    }

    void conversions_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("line");
        // Every factor, on the value 1: the fixed decimals, not pi or a square root.
        // clang-format off
        QTest::newRow("AVERAGE to RMS") << "1" << "Command1" << "Command6" << " 1.11 ";
        QTest::newRow("AVERAGE to PEAK") << "1" << "Command1" << "Command7" << " 1.57 ";
        QTest::newRow("AVERAGE to PEAK TO PEAK") << "1" << "Command1" << "Command8" << " 3.14 ";
        QTest::newRow("RMS to AVERAGE") << "1" << "Command2" << "Command5" << " 0.9 ";
        QTest::newRow("RMS to PEAK") << "1" << "Command2" << "Command7" << " 1.414 ";
        QTest::newRow("RMS to PEAK TO PEAK") << "1" << "Command2" << "Command8" << " 2.828 ";
        QTest::newRow("PEAK to AVERAGE") << "1" << "Command3" << "Command5" << " 0.637 ";
        QTest::newRow("PEAK to RMS") << "1" << "Command3" << "Command6" << " 0.707 ";
        QTest::newRow("PEAK to PEAK TO PEAK") << "1" << "Command3" << "Command8" << " 2 ";
        // Each pair has a factor of its own, not one worked out from the others: half of the 0.637
        // for PEAK to AVERAGE would be 0.3185, but 0.32 is expected.
        QTest::newRow("PEAK TO PEAK to AVERAGE") << "1" << "Command4" << "Command5" << " 0.32 ";
        QTest::newRow("PEAK TO PEAK to RMS") << "1" << "Command4" << "Command6" << " 0.3535 ";
        QTest::newRow("PEAK TO PEAK to PEAK") << "1" << "Command4" << "Command7" << " 0.5 ";

        QTest::newRow("10 V average is 11.1 V RMS") << "10" << "Command1" << "Command6" << " 11.1 ";
        // 1 average is 1.11 RMS, but 1.11 times 0.9 is 0.999, since the two rounded factors are
        // not exact inverses.
        QTest::newRow("there and back falls short of 1") << "1.11" << "Command2" << "Command5" << " 0.999 ";
        QTest::newRow("scientific notation reads whole") << "2E+2" << "Command1" << "Command6" << " 222 ";
        QTest::newRow("a unit after the value") << "5V" << "Command1" << "Command6" << " 5.55 ";
        // The m does not scale the value: 5 times 1.414 is 7.07, as for a plain 5.
        QTest::newRow("a prefix and a unit end the value") << "5mA" << "Command2" << "Command7" << " 7.07 ";
        QTest::newRow("a negative value keeps its sign") << "-1" << "Command2" << "Command7" << "-1.414 ";
        QTest::newRow("an empty value is 0") << "" << "Command4" << "Command7" << " 0 ";
        QTest::newRow("letters read as 0") << "volts" << "Command1" << "Command6" << " 0 ";
        // Messages replace the number and carry no blanks around them. The first tells of the
        // typed value, the next of the product: 1E308 fits a double, 2.828E308 does not.
        QTest::newRow("a value beyond range") << "1E999" << "Command2" << "Command7" << "value too large";
        QTest::newRow("a product beyond range") << "1E308" << "Command2" << "Command8" << "result too large";
        // As a double this text is 0, so the number alone would give " 0 " as for an empty field.
        // The typed digits have to be told from a real zero.
        QTest::newRow("a value too small for a double is not 0") << "1E-400" << "Command2" << "Command7"
                                                                 << "value too small";
        // The smallest normal double is about 2.2E-308. Below it digits are lost, so 1E-310 is
        // refused although a double can hold it roughly.
        QTest::newRow("a subnormal value is too small") << "1E-310" << "Command2" << "Command7" << "value too small";
        // 3E-308 is still a normal double, but times 0.32 it is 9.6E-309, so here the result and
        // not the value is named.
        QTest::newRow("a product below the normal doubles") << "3E-308" << "Command4" << "Command5"
                                                            << "result too small";
        // clang-format on
    }

    void conversions()
    {
        QFETCH(QString, value);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, line);
        forms::Form* w = convert(value, {from, to});
        // The whole list is compared, so the strip must hold this line and no other.
        QCOMPARE(stripLines(*w), QStringList{line});
        QCOMPARE(accessibleStrip(*w), line);
        // A message does not disable CONVERT either: the value can be corrected and converted at
        // once.
        QVERIFY(button(QStringLiteral("Command9"))->isEnabled());
        const forms::PictureArea* strip = w->pictureArea("Picture1");
        // The messages are checked along with the numbers: in this large font each line must fit
        // the strip's width.
        QVERIFY(strip->fontMetrics().horizontalAdvance(line) <= strip->width());
    }

    void typedKinds_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("disabled");  // after CONVERT
        // The buttons chose AVERAGE to RMS, which converts 1 to 1.11.
        const QStringList kept{"Command5"};
        // clang-format off
        QTest::newRow("a kind typed exactly works as its button") << "ACO" << "PEAK" << " 1.57 " << kept;
        // The pair is now PEAK TO PEAK to RMS, 1 times 0.3535. Command5 stays the disabled one,
        // although the button for this kind would have disabled Command8.
        QTest::newRow("typed in ACI too") << "ACI" << "PEAK TO PEAK" << " 0.3535 " << kept;
        // Texts are compared letter by letter, with case and blanks. A pair that matches no
        // conversion prints 0 and is not reported as an error.
        QTest::newRow("lower case matches nothing") << "ACO" << "rms" << " 0 " << kept;
        QTest::newRow("a trailing space matches nothing") << "ACO" << "RMS " << " 0 " << kept;
        QTest::newRow("two spaces match nothing") << "ACI" << "PEAK  TO PEAK" << " 0 " << kept;
        // AVERAGE to AVERAGE is such a pair as well: it gives 0, not the value unchanged. The
        // buttons cannot lead here, as the output button of the input kind is disabled.
        QTest::newRow("the same kind twice") << "ACO" << "AVERAGE" << " 0 " << kept;
        QTest::newRow("an empty ACI") << "ACI" << "" << " 0 " << kept;
        // The 0 is printed first, and CONVERT is off afterwards. An empty ACI does not do this, as
        // the row above shows.
        QTest::newRow("an empty ACO disables CONVERT") << "ACO" << "" << " 0 " << QStringList{"Command5", "Command9"};
        // clang-format on
    }

    // Typing changes no button and clears nothing; CONVERT reads the texts as they stand.
    void typedKinds()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, line);
        QFETCH(QStringList, disabled);
        forms::Form* w = convert(QStringLiteral("1"), {"Command1", "Command6"});
        typeOver(w->field(field.toUtf8().constData()), typed);
        QCOMPARE(w->field(field.toUtf8().constData())->text(), typed);
        // Checked between typing and CONVERT: buttons and the old result must stand until CONVERT
        // is pressed, even when ACO has just been emptied.
        QCOMPARE(disabledButtons(), QStringList{"Command5"});
        QCOMPARE(stripLines(*w), QStringList{" 1.11 "});

        press(w->button("Command9"));
        QCOMPARE(stripLines(*w), QStringList{line});
        QCOMPARE(disabledButtons(), disabled);
    }

    void editingTheValueLeavesTheResult()
    {
        forms::Form* w = convert(QStringLiteral("1"), {"Command3", "Command8"});
        typeOver(w->field("acin"), QStringLiteral("4"));
        // Still 1 times 2, the result for the old value. Only CONVERT reads the 4 and gives 8.
        QCOMPARE(stripLines(*w), QStringList{" 2 "});
        press(w->button("Command9"));
        press(w->button("Command9"));  // the strip is cleared before each print
        QCOMPARE(stripLines(*w), QStringList{" 8 "});
    }

    // Enter in the value field presses no button: none is a default button.
    void enterInTheFieldPressesNothing()
    {
        forms::Form* w = openAc();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Both kinds are chosen first so that CONVERT is enabled. Disabled, it could not react to
        // Enter and the test would prove nothing.
        press(button(QStringLiteral("Command1")));
        press(button(QStringLiteral("Command6")));
        int pressed = 0;
        // Connected after the two presses above, so the count holds only what the Enter keys
        // cause.
        for (const char* name : kButtons)
            QObject::connect(button(QString::fromLatin1(name)), &QPushButton::clicked, w, [&pressed] { ++pressed; });
        w->field("acin")->setFocus();
        typeOver(w->field("acin"), QStringLiteral("1"));
        QTest::keyClick(w->field("acin"), Qt::Key_Return);
        // The Enter key of the keypad has a key code of its own in Qt, so both are tried.
        QTest::keyClick(w->field("acin"), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(pressed, 0);
        QVERIFY(stripLines(*w).isEmpty());
        QCOMPARE(QApplication::focusWidget(), w->field("acin"));
    }

    // At opening the four output buttons and CONVERT are greyed, drawn as Qt draws a disabled
    // button of their colours, and the input buttons as an enabled one.
    void disabledButtonsLookDisabled()
    {
        forms::Form* w = openAc();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QImage shot = grabClient(*w);
        saveShot(*w, QStringLiteral("ac-at-opening"));
        // The same buttons as Qt draws them, in their places.
        for (const char* name : kButtons) {
            QPushButton* b = button(QString::fromLatin1(name));
            // The client area owns the new button and deletes it with the window. It has no object
            // name, so looking up a button by name still finds the window's own.
            auto* plain = new QPushButton(b->text(), w->clientArea());
            plain->setGeometry(b->geometry());
            plain->setPalette(b->palette());
            plain->setFont(b->font());
            // Copied so that Qt greys the same buttons; text, palette, font and place are equal
            // too, which leaves the drawing as the one possible difference.
            plain->setEnabled(b->isEnabled());
            plain->show();
            // Hidden so that nothing of it shows in the second picture.
            b->hide();
        }
        const QImage asQtDraws = grabClient(*w);
        for (const char* name : kButtons) {
            // A hidden widget keeps its geometry, so the place can still be asked for. The two
            // cut-outs must then agree in each pixel.
            const QRect place = button(QString::fromLatin1(name))->geometry();
            QVERIFY2(shot.copy(place) == asQtDraws.copy(place), name);
        }
    }

    void tabWalksTheEnabledButtons()
    {
        forms::Form* w = openAc();
        QVERIFY(QTest::qWaitForWindowActive(w));
        press(button(QStringLiteral("Command2")));
        press(button(QStringLiteral("Command5")));
        // The walk has to start at the value field, wherever the presses left the focus. RMS as
        // input leaves Command6 disabled and the output kind enabled CONVERT, so twelve presses
        // pass eight buttons, ACI, ACO and the strip and come back to acin.
        w->field("acin")->setFocus();
        QCOMPARE(tabWalk(12), (QStringList{"Command1", "Command2", "Command3", "Command4", "Command5", "Command7",
                                           "Command8", "Command9", "ACI", "ACO", "Picture1", "acin"}));
    }

    void reopenedStartsAfresh()
    {
        forms::Form* w = convert(QStringLiteral("1"), {"Command1", "Command6"});
        w->close();
        // Closing may finish only when events are processed, so this waits until the window is
        // gone. Opening earlier could bring back the old one with its texts, and `w` must not be
        // used before it is set again.
        QTRY_VERIFY(!shell::Instance(WindowClass::ac));
        w = openAc();
        QCOMPARE(text("acin"), QString());
        QCOMPARE(text("ACI"), QString());
        QVERIFY(stripLines(*w).isEmpty());
        QCOMPARE(disabledButtons(), (QStringList{"Command5", "Command6", "Command7", "Command8", "Command9"}));
    }
};

// Widgets, focus and screenshots need a full QApplication, which this main creates.
QTEST_MAIN(TestAcConverter)
#include "test_ac_converter.moc"
