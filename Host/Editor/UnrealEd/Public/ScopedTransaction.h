// FScopedTransaction: an undo step around an edit. The headless editor keeps no undo history, so a
// transaction only records that it is open.
#pragma once

#include "CoreMinimal.h"

class UNREALED_API FScopedTransaction
{
public:
	explicit FScopedTransaction(const FText& SessionName, const bool bShouldActuallyTransact = true);
	~FScopedTransaction();

	FScopedTransaction(const FScopedTransaction&) = delete;
	FScopedTransaction& operator=(const FScopedTransaction&) = delete;

	bool IsOutstanding() const
	{
		return bOutstanding;
	}

	void Cancel()
	{
		bOutstanding = false;
	}

private:
	bool bOutstanding;
};
