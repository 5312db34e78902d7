#pragma once
// Sets a working flag for the life of a scope and gives it its resting value when the scope ends,
// also when it ends by a failure: a failed edit never leaves an editor that draws nothing or takes
// typing for a paste, nor a program that thinks it is still busy. Passing the flag itself as
// `after` puts back the value it had.

class ScopedFlag {
 public:
  ScopedFlag(bool& flag, bool during = true, bool after = false) : flag_(flag), after_(after) { flag_ = during; }
  ~ScopedFlag() { flag_ = after_; }
  ScopedFlag(const ScopedFlag&) = delete;
  ScopedFlag& operator=(const ScopedFlag&) = delete;

 private:
  bool& flag_;
  bool after_;
};
