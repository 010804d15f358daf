// A message value. The protocol exchanges text messages only, so a Var holds text.
#ifndef PPAPI_STANDIN_VAR_H_
#define PPAPI_STANDIN_VAR_H_

#include <string>
#include <utility>

namespace pp {

class Var {
 public:
  Var() = default;
  explicit Var(std::string text) : text_(std::move(text)) {}

  // The text of the message.
  const std::string& AsString() const { return text_; }

 private:
  std::string text_;
};

}  // namespace pp

#endif  // PPAPI_STANDIN_VAR_H_
