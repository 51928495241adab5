// FReply: what a widget's input handler answers, whether it handled the event.
#pragma once

#include "CoreMinimal.h"

class SLATECORE_API FReply
{
public:
	static FReply Handled()
	{
		return FReply(true);
	}

	static FReply Unhandled()
	{
		return FReply(false);
	}

	bool IsEventHandled() const
	{
		return bIsHandled;
	}

private:
	explicit FReply(bool bInIsHandled)
		: bIsHandled(bInIsHandled)
	{
	}

	bool bIsHandled;
};
