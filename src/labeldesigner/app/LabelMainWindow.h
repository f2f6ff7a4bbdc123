#pragma once

#include <QMainWindow>
#include <QString>

class QLabel;

namespace lc {
class TPLLab;

// Labelcraft's main window: the label control below a menu bar and a tool bar, a status bar at
// the bottom.
class TForma1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForma1(QWidget* parent = nullptr);

    // The label named on the command line, opened when the window is first shown if it exists.
    void SetStartupFile(const QString& fileName) { m_startupFile = fileName; }

    // Opens the named label: the control shows it at "100 %". A label that cannot be read is
    // reported and the control keeps what it showed.
    void FileOpenComm(const QString& fileName);

    TPLLab* PLLab1 = nullptr;
    QString FileName;
    bool Modified = false;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_positionPanel = nullptr;
    QLabel* m_filePanel = nullptr;
    QString m_startupFile;
    bool m_activated = false;
};

} // namespace lc
