#pragma once

#include <QPointer>
#include <QString>

class QTextBrowser;
class QWidget;

// The program's help: HTML pages by name ("同步小节测试.htm").
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual bool showPage(const QString& page) = 0; // false when the page is missing
    virtual bool showIndex() = 0;                   // the help's own start page
};

// Pages from DATA/help/BasicHelp/, shown in one window of the program.
class BrowserHelpViewer : public HelpViewer {
public:
    explicit BrowserHelpViewer(QString pageFolder);
    ~BrowserHelpViewer() override;
    bool showPage(const QString& page) override;
    bool showIndex() override;

private:
    bool show(const QString& file);
    QString m_folder;
    QPointer<QWidget> m_window;
    QTextBrowser* m_browser = nullptr;
};
