#include "ObjectDetails.h"

#include "DetailLayoutBuilder.h"

TSharedRef<IDetailCustomization> FObjectDetails::MakeInstance()
{
	return MakeShareable(new FObjectDetails);
}

void FObjectDetails::CustomizeDetails(IDetailLayoutBuilder& DetailBuilder)
{
	(void)DetailBuilder;
}
