// CAboutDlg: the About box opened from the main window's window menu. A
// small modal dialog with the application icon, "Quorlex, Version 1.2", a
// notice line, the firmware images in use (per series: where the image
// comes from, the first 16 hex digits of its SHA-256 and its state) and an
// OK button, laid out in dialog units of its 8-point dialog font.
#pragma once

#include <QDialog>

#include <vector>

#include "quorlex/window_images.h"

class QLabel;
class QPushButton;

namespace quorlex {

constexpr int IDD_ABOUTBOX = 100;
constexpr unsigned IDM_ABOUTBOX = 0x0010;
extern const char* const IDR_MAINFRAME;  // the 128 x 128 application icon

class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  // Without images the box keeps its small template.
  explicit CAboutDlg(QWidget* parent = nullptr, const std::vector<AboutImageRow>& images = {});

  QPushButton* OkButton() const { return m_btnOk; }
  // The image list's cells, row by row: series, source, SHA-256, state.
  const std::vector<QLabel*>& ImageCells() const { return m_cells; }

 private:
  QPushButton* m_btnOk = nullptr;
  std::vector<QLabel*> m_cells;
};

}  // namespace quorlex
