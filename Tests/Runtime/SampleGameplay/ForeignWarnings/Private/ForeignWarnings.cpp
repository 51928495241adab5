// Code as it comes from elsewhere: it draws warnings our own modules would treat as errors.
#include "CoreMinimal.h"

int32 ForeignWarningsValue(int32 Unused)
{
	int32 Result = 1;
	int32 NeverRead = 2;
	return Result;
}
