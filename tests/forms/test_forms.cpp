// The forms layer on its own: windows built from a layout that belongs to no ZOQ window.
#include "forms/appearance.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/picture_area.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <stdexcept>

using namespace forms;

namespace {

// clang-format off
const ControlLayout kControls[] = {
    {.name = "Command1", .kind = ControlKind::PushButton, .rect = {150, 150, 1500, 375}, .caption = "Go",
     .tabIndex = 0},
    {.name = "Label1", .kind = ControlKind::Label, .rect = {0, 0, 3000, 600}, .caption = "under the button",
     .background = 0x0000FF00, .tabIndex = 1},
    {.name = "Label2", .kind = ControlKind::Label, .rect = {1500, 1500, 1500, 300}, .caption = "Width",
     .foreground = 0x00FF0000, .tabIndex = 2, .backStyle = BackStyle::Transparent},
    {.name = "field", .kind = ControlKind::TextField, .rect = {3150, 1500, 1500, 285}, .tabIndex = 3},
    {.name = "Picture1", .kind = ControlKind::PictureArea, .rect = {150, 2250, 3000, 900}, .background = 0x00C0C0C0,
     .foreground = 0x000000FF, .tabIndex = 4, .border = Border::None},
    {.name = "Command2", .kind = ControlKind::PushButton, .rect = {3300, 150, 1500, 375}, .caption = "Off",
     .enabled = false, .tabIndex = 5},
};
// clang-format on

const MenuItemLayout kMenu[] = {
    {.name = "calc", .index = 1, .caption = "Calculate", .ownsSubmenu = true},
    {.name = "one", .index = 2, .caption = "One", .parent = "calc"},
    {.name = "now", .caption = "Now"},
};

// Lengths are in units of fifteen to the pixel: a client of 6000 by 3600 at 1500, 1500 becomes 400
// by 240 pixels at 100, 100. Colours keep red in the lowest byte. The pairing of a fixed frame
// with a maximize box is deliberate input for the test that must tell a drag from maximizing.
const WindowLayout kLayout{
    .className = "Sample",
    .caption = "Sample window",
    .client = {1500, 1500, 6000, 3600},
    .frame = Frame::FixedSingle,
    .minimizeBox = false,
    .maximizeBox = true,
    .background = 0x00E0E0E0,
    .font = FontLayout{"MS Sans Serif", 8.25},
    .controls = kControls,
    .menu = kMenu,
};

// Buttons of one size: two white, one red, and one of the desktop's colour.
// clang-format off
const ControlLayout kButtons[] = {
    {.name = "First", .kind = ControlKind::PushButton, .rect = {150, 150, 1500, 375}, .caption = "Same", .tabIndex = 0},
    {.name = "White1", .kind = ControlKind::PushButton, .rect = {150, 750, 1500, 375}, .caption = "Same",
     .background = 0x00FFFFFF, .tabIndex = 1},
    {.name = "White2", .kind = ControlKind::PushButton, .rect = {150, 1350, 1500, 375}, .caption = "Same",
     .background = 0x00FFFFFF, .tabIndex = 2},
    {.name = "Red", .kind = ControlKind::PushButton, .rect = {150, 1950, 1500, 375}, .caption = "Same",
     .background = 0x000000FF, .tabIndex = 3},
    {.name = "WhiteOff", .kind = ControlKind::PushButton, .rect = {150, 2550, 1500, 375}, .caption = "Same",
     .background = 0x00FFFFFF, .enabled = false, .tabIndex = 4},
};
// clang-format on

const WindowLayout kButtonLayout{
    .className = "Buttons",
    .caption = "Buttons",
    .client = {0, 0, 3600, 3600},
    .font = FontLayout{"MS Sans Serif", 8.25},
    .controls = kButtons,
};

// The items have no parent and own no submenu, so their captions stand side by side in the bar and
// make it wide.
const MenuItemLayout kLongMenu[] = {
    {.name = "first", .caption = "Resistor/Capacitor"},
    {.name = "second", .caption = "Resistor/Inductor"},
    {.name = "third", .caption = "Inductor/Capacitor"},
};

// A sizable frame, so that the overflow test can make the window narrower than its menu.
const WindowLayout kSizable{
    .className = "Sizable",
    .caption = "Sizable",
    .client = {0, 0, 6000, 1500},
    .frame = Frame::Sizable,
    .menu = kLongMenu,
};

// Names no frame, boxes, controls or menu, so it shows what the defaults give: a window that can
// be resized and whose client area fills it.
const WindowLayout kPlain{
    .className = "Plain",
    .caption = "Plain",
    .client = {0, 0, 1500, 1500},
};

}  // namespace

// Each test builds its forms on the stack, without the shell. They are destroyed on leaving the
// function, also when a failed check returns early, so no cleanup slot is needed.
class TestForms : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The lowest byte is red, the next green, the third blue. 0x00008080 has 0x80 in the lowest
    // two and gives 128, 128, 0. The grey row reads the same in either order, so the red and blue
    // rows are the ones that would catch a swap.
    void colourValuesAreBlueGreenRed_data()
    {
        QTest::addColumn<uint>("value");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("red") << 0x000000FFu << QColor(255, 0, 0);
        QTest::newRow("blue") << 0x00FF0000u << QColor(0, 0, 255);
        QTest::newRow("light grey") << 0x00E0E0E0u << QColor(224, 224, 224);
        QTest::newRow("olive") << 0x00008080u << QColor(128, 128, 0);
    }
    void colourValuesAreBlueGreenRed()
    {
        QFETCH(uint, value);
        QFETCH(QColor, colour);
        QCOMPARE(toColour(value, QPalette()), colour);
    }

    void systemColoursComeFromThePalette()
    {
        // Unusual colours are set so that neither a palette default nor a fixed constant could
        // pass by chance.
        QPalette p;
        p.setColor(QPalette::Base, QColor(10, 20, 30));
        p.setColor(QPalette::Text, QColor(40, 50, 60));
        QCOMPARE(toColour(SystemWindow, p), QColor(10, 20, 30));
        QCOMPARE(toColour(SystemWindowText, p), QColor(40, 50, 60));
    }

    void facesAreSubstitutedInOnePlace()
    {
        QCOMPARE(substituteFace("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        QCOMPARE(substituteFace("Times New Roman"), QStringLiteral("Liberation Serif"));
        // The values are face, point size, weight and italic; weight 700 must come out as bold.
        const QFont f = toFont({"Times New Roman", 15.75, 700, true});
        QCOMPARE(f.pointSizeF(), 15.75);
        QVERIFY(f.bold() && f.italic());
        // QFontInfo tells which font was really matched, not the one asked for, so this needs
        // Liberation Serif installed on the machine.
        QCOMPARE(QFontInfo(f).family(), QStringLiteral("Liberation Serif"));
    }

    void windowHasItsClientRectangleFrameAndBoxes()
    {
        Form w(kLayout);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The stored size is that of the client area alone. The menu bar is added above it, so the
        // window as a whole is taller than 240 pixels.
        QCOMPARE(w.clientArea()->size(), QSize(400, 240));
        // The stored position, too, belongs to the client area's corner: the title bar and the
        // menu lie above and must not push it down.
        QCOMPARE(w.clientArea()->mapToGlobal(QPoint(0, 0)), QPoint(100, 100));
        QVERIFY(w.menuBar()->geometry().bottom() < w.clientArea()->geometry().top());
        QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(w.windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(w.objectName(), QStringLiteral("Sample"));

        Form sizable(kPlain);
        sizable.show();
        // Equal minimum and maximum sizes are how Qt fixes a window's size, so a difference means
        // that the user can resize this one.
        QVERIFY(sizable.minimumSize() != sizable.maximumSize());
        sizable.resize(300, 300);
        QCOMPARE(sizable.clientArea()->size(), QSize(300, 300));
    }

    // The size cannot simply be locked, as that would block maximizing too. The window must undo
    // an ordinary resize yet accept a maximized state, and return to the stored size afterwards.
    void fixedFrameWithMaximizeBoxMaximisesButSpringsBack()
    {
        Form w(kLayout);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Taken from the shown window, so it includes the menu bar as well as the client area.
        const QSize stored = w.size();
        w.resize(stored + QSize(50, 40));  // a drag of the border
        QTRY_COMPARE(w.size(), stored);
        w.showMaximized();
        QTRY_VERIFY(w.clientArea()->width() > 400);
        // Leaves time for a delayed return to the stored size to run. Without the pause the next
        // check could pass just before the window shrank again.
        QTest::qWait(20);
        QVERIFY(w.isMaximized());
        w.showNormal();
        QTRY_COMPARE(w.clientArea()->size(), QSize(400, 240));
    }

    void controlsStandWhereTheLayoutPutsThem()
    {
        Form w(kLayout);
        // 150 / 15 = 10 and 1500 / 15 = 100 for place and width; the height is 375 / 15 = 25.
        QCOMPARE(w.button("Command1")->geometry(), QRect(10, 10, 100, 25));
        QCOMPARE(w.field("field")->geometry(), QRect(210, 100, 100, 19));
        QVERIFY(!w.button("Command2")->isEnabled());
        // With neither flag set, Qt's default-button handling cannot press the button when Return
        // is typed elsewhere.
        QVERIFY(!w.button("Command1")->autoDefault() && !w.button("Command1")->isDefault());
        QCOMPARE(w.field("field")->text(), QString());
    }

    // Label1 covers the first 200 by 40 pixels, and with them Command1, although it comes later in
    // the layout. Creating the widgets in layout order would put it on top and hide the button.
    void labelsLieBeneathOtherControls()
    {
        Form w(kLayout);
        // Qt keeps child widgets in stacking order, with later ones drawn over earlier ones, so a
        // smaller index means further down.
        const QObjectList stack = w.clientArea()->children();
        const auto at = [&](const char* name) { return stack.indexOf(w.clientArea()->findChild<QWidget*>(name)); };
        QVERIFY(at("Label1") < at("Command1"));
        QVERIFY(at("Label2") < at("field"));
        QVERIFY(at("Label1") < at("Label2"));  // the later label lies on top
    }

    void transparentLabelShowsTheWindowThrough()
    {
        Form w(kLayout);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage shot = w.clientArea()->grab().toImage();
        // The point lies near the corner of Label1, clear of the caption and to the right of
        // Command1, which ends at x 110.
        QCOMPARE(shot.pixelColor(195, 35), QColor(0, 255, 0));  // opaque label: its own green
        const QRect box = w.label("Label2")->geometry();
        QCOMPARE(shot.pixelColor(box.right() - 1, box.bottom() - 1), QColor(224, 224, 224));
        // The caption is blue on grey. Grey has equal red and blue, so a clear surplus of blue can
        // come only from a letter, smoothed edges included.
        bool letters = false;
        for (int x = box.left(); x < box.right(); ++x) {
            for (int y = box.top(); y < box.bottom(); ++y)
                letters = letters || shot.pixelColor(x, y).blue() > shot.pixelColor(x, y).red() + 60;
        }
        QVERIFY(letters);
    }

    // Spaces within a line are kept, but a run at which the line breaks is dropped: with room for
    // 6, "ab", eight columns on, "cd" becomes two lines without the spaces. A word wider than the
    // line stays whole, and an empty caption still gives one empty line.
    void labelWrapsAtSpacesWithoutCollapsingThem_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("widthInChars");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("fits") << "ab cd" << 10 << QStringList{"ab cd"};
        QTest::newRow("breaks at a space") << "abcd efgh" << 6 << QStringList{"abcd", "efgh"};
        QTest::newRow("run of spaces kept") << "ab   cd" << 10 << QStringList{"ab   cd"};
        QTest::newRow("run pushes the word down") << "ab      cd" << 6 << QStringList{"ab", "cd"};
        QTest::newRow("long word is cut, not broken") << "abcdefghijkl" << 4 << QStringList{"abcdefghijkl"};
        QTest::newRow("empty") << "" << 4 << QStringList{""};
    }
    void labelWrapsAtSpacesWithoutCollapsingThem()
    {
        QFETCH(QString, caption);
        QFETCH(int, widthInChars);
        QFETCH(QStringList, lines);
        // In a monospaced font a count of characters converts exactly into a width, which keeps
        // the table independent of letter shapes.
        QFont mono(QStringLiteral("Liberation Mono"));
        const QFontMetrics metrics(mono);
        QCOMPARE(Label::wrap(caption, metrics, widthInChars * metrics.horizontalAdvance(QLatin1Char('a'))), lines);
    }

    void labelNeverResizesItself()
    {
        Form w(kLayout);
        Label* l = w.label("Label2");
        l->setText(QStringLiteral("a much longer caption than the box can hold"));
        // The stored 1500 by 300 units are 100 by 20 pixels, and a longer caption changes the text
        // without changing the box.
        QCOMPARE(l->size(), QSize(100, 20));
    }

    // An item that owns a submenu opens it; an item without a parent or submenu sits in the bar
    // itself and runs its handler when chosen.
    void menusDropDownOrRunAtOnce()
    {
        Form w(kLayout);
        int one = 0, now = 0;
        w.onMenu("one", [&] { ++one; });
        w.onMenu("now", [&] { ++now; });
        QVERIFY(w.menuItem("calc")->menu());
        QCOMPARE(w.menuItem("one")->text(), QStringLiteral("One"));
        QCOMPARE(w.menuItem("one")->property("index").toInt(), 2);
        // A layout item without an index carries no such property, which keeps it distinct from
        // one whose index is 0.
        QVERIFY(!w.menuItem("now")->property("index").isValid());
        QVERIFY(w.menuBar()->actions().contains(w.menuItem("now")));
        w.menuItem("one")->trigger();
        w.menuItem("now")->trigger();
        QCOMPARE(one, 1);
        QCOMPARE(now, 1);
        QVERIFY(w.menuItem("now")->shortcut().isEmpty());
    }

    void clickHandlersAreBoundByName()
    {
        Form w(kLayout);
        int clicks = 0;
        w.onClick("Command1", [&] { ++clicks; });
        QTest::mouseClick(w.button("Command1"), Qt::LeftButton);
        QCOMPARE(clicks, 1);
    }

    // control<T>() returns a reference and field() or pictureArea() a pointer, so the addresses
    // are compared to show that both find the same widget. onClick() takes such a reference as
    // well as a name.
    void controlsAreBoundByNameAndKind()
    {
        Form w(kLayout);
        QCOMPARE(&w.control<QLineEdit>("field"), w.field("field"));
        QCOMPARE(&w.control<PictureArea>("Picture1"), w.pictureArea("Picture1"));
        int clicks = 0;
        w.onClick(w.control<QPushButton>("Command1"), [&] { ++clicks; });
        QTest::mouseClick(w.button("Command1"), Qt::LeftButton);
        QCOMPARE(clicks, 1);
    }

    // Release builds drop assertions: a misspelt name must still stop the window being made.
    void misspeltNamesFailInEveryBuild()
    {
        // Binds a reference member in the initializer list. A failed lookup cannot yield a null
        // here, so it has to throw, and then no Misspelt object comes into being.
        struct Misspelt : Form {
            QLineEdit& feild;
            Misspelt() : Form(kLayout), feild(control<QLineEdit>("feild")) {}
        };
        try {
            Misspelt();
            QFAIL("a window with a misspelt control was made");
        } catch (const std::logic_error& e) {
            // The message gives the window's class, the wanted widget type and the name, enough to
            // find the wrong entry from the text alone.
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Sample has no QLineEdit named \"feild\""));
        }

        Form w(kLayout);
        // The name exists here but the type does not fit. That must fail like an unknown name, or
        // the reference would be bound to a widget of another class.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, w.control<QLineEdit>("Command1"));  // a button, not a field
        QVERIFY_THROWS_EXCEPTION(std::logic_error, w.control<Label>("Picture1"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, w.onClick("Comand1", [] {}));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, w.onClick("field", [] {}));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, w.onMenu("noe", [] {}));
    }

    void focusGoesToTheFirstControlThatTakesItAndTabFollowsTheLayout()
    {
        Form w(kLayout);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Asked for explicitly, so the starting point is the form's own choice and not whatever Qt
        // focused when the window was shown.
        w.focusFirstControl();
        QCOMPARE(QApplication::focusWidget(), w.button("Command1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The labels hold tab positions 1 and 2 but take no focus, so Tab goes from position 0
        // straight to the field at 3.
        QCOMPARE(QApplication::focusWidget(), w.field("field"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.pictureArea("Picture1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // the disabled button is passed over
        QCOMPARE(QApplication::focusWidget(), w.button("Command1"));
    }

    void printedLinesSurviveRepaintsAndReachScreenReaders()
    {
        Form w(kLayout);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        PictureArea* area = w.pictureArea("Picture1");
        area->printLine(QStringLiteral("first"));
        // An empty line is still a line: it has to appear as the blank between the two newlines in
        // the description below.
        area->printLine(QString());
        area->printLine(QStringLiteral("third"));
        area->repaint();
        const QImage shot = area->grab().toImage();
        bool red = false;
        // Looks for the first line where it must stand, at the top left. The grey ground has a
        // green of 192, so the limit of 100 lets only lettering count.
        for (int x = 0; x < 60; ++x) {
            for (int y = 0; y < 14; ++y)
                red = red || (shot.pixelColor(x, y).red() > 200 && shot.pixelColor(x, y).green() < 100);
        }
        QVERIFY(red);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(area);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("first\n\nthird"));
        area->clear();
        // The interface obtained before clear() is asked again, so the description must follow the
        // area's present text and not be a copy made at the start.
        QCOMPARE(iface->text(QAccessible::Description), QString());
        QVERIFY(area->printedLines().isEmpty());
    }

    void screenReadersHearCaptions()
    {
        Form w(kLayout);
        QCOMPARE(QAccessible::queryAccessibleInterface(w.button("Command1"))->text(QAccessible::Name),
                 QStringLiteral("Go"));
        QCOMPARE(QAccessible::queryAccessibleInterface(w.label("Label2"))->text(QAccessible::Name),
                 QStringLiteral("Width"));
        // A text field has no caption of its own. Label2 ends at x 200 on the same row and the
        // field begins at x 210, so the label supplies the name.
        QCOMPARE(QAccessible::queryAccessibleInterface(w.field("field"))->text(QAccessible::Name),
                 QStringLiteral("Width"));  // the label beside it
    }

    void clientAreaTakesTheWindowColour()
    {
        Form w(kLayout);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The point is near the bottom right corner of the 400 by 240 area, where no control of
        // the layout reaches.
        QCOMPARE(w.clientArea()->grab().toImage().pixelColor(390, 230), QColor(224, 224, 224));
    }

    void buttonsDrawAsQtDrawsThemEachInItsOwnColours()
    {
        Form w(kButtonLayout);
        QPushButton* white = w.button("White1");
        QPushButton* off = w.button("WhiteOff");
        // Makes an ordinary QPushButton with the same palette, font, size and state as a
        // reference. Moved 120 pixels right, it clears the original, which is 100 wide, and ends
        // at x 230, inside the 240 pixel client area. The client area owns it.
        const auto asQtDraws = [&w](QPushButton* button) {
            auto* plain = new QPushButton(QStringLiteral("Same"), w.clientArea());
            plain->setGeometry(button->geometry().translated(120, 0));
            plain->setPalette(button->palette());
            plain->setFont(button->font());
            plain->setEnabled(button->isEnabled());
            return plain;
        };
        QPushButton* plain = asQtDraws(white);
        QPushButton* plainOff = asQtDraws(off);
        // Grabbed before it is ever shown, so that this is each button's first painting.
        const QImage shot = w.clientArea()->grab().toImage();
        const auto face = [&shot](const QWidget* button) { return shot.copy(button->geometry()); };
        QCOMPARE(face(white), face(plain));
        QCOMPARE(face(off), face(plainOff));  // greyed, as Qt greys a disabled button
        // Guards the comparison above: two buttons that both ignored being disabled would also
        // look alike.
        QVERIFY(face(off) != face(white));
        QCOMPARE(face(w.button("White2")), face(white));
        QVERIFY(face(w.button("Red")) != face(white));
        QVERIFY(face(w.button("First")) != face(white));  // the desktop's button face
        // Eight pixels in from the left and halfway down: inside the border and clear of the
        // centred caption.
        const QPoint inside = w.button("Red")->geometry().topLeft() + QPoint(8, 12);
        // The style may shade a button's face, so red has to dominate here instead of matching an
        // exact value.
        QVERIFY(shot.pixelColor(inside).red() > shot.pixelColor(inside).blue() + 60);
    }

    void menuTooWideForItsWindowOverflowsWithItsIcon()
    {
        Form w(kSizable);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // This is the object name Qt itself gives to the button that shows the items a menu bar
        // has no room for.
        auto* overflow = w.menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(overflow);
        // The menu's width is the desktop face's: the window is made wide enough for it first,
        // then narrower than it.
        const int menuWidth = w.menuBar()->sizeHint().width();
        // The window is later narrowed to 90 pixels; a menu no wider than that would still fit and
        // the test would show nothing.
        QVERIFY(menuWidth > 90);
        w.resize(std::max(w.width(), menuWidth + 20), w.height());
        QTRY_VERIFY(w.menuBar()->width() >= menuWidth);
        QVERIFY(!overflow->isVisible());
        w.resize(90, w.height());
        QTRY_VERIFY(overflow->isVisible());
        // Its icon, read only now from the desktop's style, has ink: the style's double arrow.
        const QImage icon = overflow->icon().pixmap(overflow->iconSize()).toImage();
        QVERIFY(!icon.isNull());
        int ink = 0;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x)
                ink += qAlpha(icon.pixel(x, y)) > 128 ? 1 : 0;
        }
        QVERIFY(ink > 4);
    }

    // The handler must run on each activation, not just the first. Showing a makes one; b then
    // takes the activation away, so that bringing a back is a real change and makes the second.
    void activationRunsItsHandler()
    {
        Form a(kPlain), b(kPlain);
        int activations = 0;
        a.onActivate([&] { ++activations; });
        a.show();
        QVERIFY(QTest::qWaitForWindowActive(&a));
        QCOMPARE(activations, 1);
        b.show();
        b.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&b));
        a.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&a));
        QCOMPARE(activations, 2);
    }
};

QTEST_MAIN(TestForms)
#include "test_forms.moc"
