// CAboutDlg: the About box opened from the main window's window menu. A
// small modal dialog with the application icon, "Quorlex, Version 1.2", a
// notice line and an OK button, laid out in dialog units of its 8-point
// dialog font.
#pragma once

#include <QDialog>

class QPushButton;

namespace quorlex {

constexpr int IDD_ABOUTBOX = 100;
constexpr unsigned IDM_ABOUTBOX = 0x0010;
extern const char* const IDS_ABOUTBOX;   // "&About Quorlex..."
extern const char* const IDR_MAINFRAME;  // the 128 x 128 application icon

class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutDlg(QWidget* parent = nullptr);

  QPushButton* OkButton() const { return m_btnOk; }

 private:
  QPushButton* m_btnOk = nullptr;
};

}  // namespace quorlex
