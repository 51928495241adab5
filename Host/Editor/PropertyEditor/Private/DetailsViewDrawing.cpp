#include "Host/DetailsViewDrawing.h"

FString FDetailsViewDrawing::ToText(bool bAll) const
{
	(void)bAll;
	return FString();
}

FString FDetailsViewDrawing::ToJson() const
{
	return FString();
}
