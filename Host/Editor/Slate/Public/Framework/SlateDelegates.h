// Delegates that widgets call back through.
#pragma once

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "Input/Reply.h"
#include "Types/SlateEnums.h"

// Returns a value, so an unbound delegate has no reply to give; SButton::Press tests IsBound first
// and returns Unhandled in that case.
DECLARE_DELEGATE_RetVal(FReply, FOnClicked);
DECLARE_DELEGATE_OneParam(FOnBooleanValueChanged, bool);
DECLARE_DELEGATE_OneParam(FOnFloatValueChanged, float);
DECLARE_DELEGATE_OneParam(FOnInt32ValueChanged, int32);
DECLARE_DELEGATE_OneParam(FOnTextChanged, const FText&);
DECLARE_DELEGATE_TwoParams(FOnTextCommitted, const FText&, ETextCommit::Type);
