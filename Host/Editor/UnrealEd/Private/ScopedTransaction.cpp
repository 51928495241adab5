/*
 * Marks the transaction open only when asked to; the session name is dropped.
 */
#include "ScopedTransaction.h"

FScopedTransaction::FScopedTransaction(const FText& SessionName, const bool bShouldActuallyTransact)
	: bOutstanding(bShouldActuallyTransact)
{
	(void)SessionName;
}

FScopedTransaction::~FScopedTransaction() = default;
