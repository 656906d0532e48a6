// What the link, the transform and the image store ask of the worker that
// runs them: whether to give up, the progress bar and the message box.
#pragma once

#include <string>

#include "quorlex/said_text.h"

namespace quorlex {

class ICommandContext {
 public:
  virtual ~ICommandContext() = default;
  // The window was closed: nothing more is sent and the window is not
  // called any more.
  virtual bool Stopped() const = 0;
  // Stopped, or a disconnect was asked for that the worker has yet to serve:
  // an exchange in progress ends at its next wait slice.
  virtual bool Aborted() const = 0;
  virtual void SetProgress(int position) = 0;
  virtual int GetProgress() = 0;
  // A box in the window; the worker keeps the text of its command's last one.
  virtual int ShowBox(const std::string& text, const std::string& caption, unsigned type) = 0;
  // A box whose text is kept in English too (the worker's command end).
  virtual int ShowSaidBox(const SaidText& text, const std::string& caption, unsigned type) {
    return ShowBox(text.shown, caption, type);
  }
};

}  // namespace quorlex
