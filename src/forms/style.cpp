#include "forms/style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>

#include <map>
#include <utility>

namespace forms {
namespace {

// An icon of the base style, read from it on first use.
class DeferredIcon : public QIconEngine {
public:
    DeferredIcon(const QStyle* style, QStyle::StandardPixmap which) : m_style(style), m_which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new DeferredIcon(*this); }
    QString key() const override { return QStringLiteral("DeferredIcon"); }

private:
    const QIcon& icon()
    {
        const QStyle* style = m_style.data();
        if (!m_read && style) {
            m_icon = style->standardIcon(m_which);
            m_read = true;
        }
        return m_icon;
    }

    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QIcon m_icon;
    bool m_read = false;
};

class FormsStyle : public QProxyStyle {
public:
    // One icon for each standard picture. The base style makes a new icon at every call, and the
    // pixmaps drawn from an icon are cached under its own key, so every message box and dialog
    // button box would leave its icons' pixmaps in the pixmap cache, ten kilobytes a command.
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (option)
            return QProxyStyle::standardIcon(which, option, widget);
        const std::pair key{which, QGuiApplication::layoutDirection()};
        auto known = m_icons.find(key);
        if (known == m_icons.end()) {
            const QIcon icon = which == SP_ToolBarHorizontalExtensionButton
                                   ? QIcon(new DeferredIcon(baseStyle(), which))
                                   : QProxyStyle::standardIcon(which, option, widget);
            known = m_icons.emplace(key, icon).first;
        }
        return known->second;
    }

private:
    mutable std::map<std::pair<StandardPixmap, Qt::LayoutDirection>, QIcon> m_icons;
};

}  // namespace

void UseFormsStyle()
{
    static QPointer<QStyle> installed;  // the application owns it, and ends it with itself
    if (!installed) {
        installed = new FormsStyle;
        QApplication::setStyle(installed);
    }
}

}  // namespace forms
