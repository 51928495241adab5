// FObjectDetails: the layout registered for "Object": a button for each parameterless CallInEditor
// function of the selection's class, in that function's category.
#pragma once

#include "CoreMinimal.h"
#include "IDetailCustomization.h"

class FObjectDetails : public IDetailCustomization
{
public:
	static TSharedRef<IDetailCustomization> MakeInstance();

	// IDetailCustomization
	using IDetailCustomization::CustomizeDetails;
	void CustomizeDetails(IDetailLayoutBuilder& DetailBuilder) override;
};
