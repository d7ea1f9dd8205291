// The one call-out of the rules in the middle of a rule: a modal message and its answer.
#pragma once

#include <string>

#include "Records.h"

class IMessageSink {
public:
    virtual ~IMessageSink() = default;
    // Shows the text (UTF-8, "\r\n" breaks lines) and returns the answer: mrOk, mrCancel, mrYes or mrNo.
    virtual int ShowMsg(const std::string& text, TMsgType kind) = 0;
};
