// How the panel lays out a selection: default categories and rows, and what class layouts change.
#include "DetailsTestFixture.h"

TEST_F(FDetailsTest, DefaultLayoutPutsEachShownPropertyInItsCategory)
{
	UDetailTestDerived* Object = New<UDetailTestDerived>(TEXT("Derived"));
	const FDetailsViewDrawing Drawing = OpenView(Object)->Draw();

	// Own properties' categories first, then the parent's; the buttons' category is made by the
	// object layout; one made only of a sub-category still shows.
	ASSERT_EQ(Drawing.Categories.Num(), 4) << *Drawing.ToText(true);
	const FDetailCategoryDrawing* Derived = FindCategory(Drawing, TEXT("DerivedStuff"));
	const FDetailCategoryDrawing* Base = FindCategory(Drawing, TEXT("BaseStuff"));
	ASSERT_TRUE(Derived && Base && FindCategory(Drawing, TEXT("Buttons")) && FindCategory(Drawing, TEXT("Outer")));
	EXPECT_EQ(Derived->DisplayName, TEXT("Derived Stuff"));
	EXPECT_EQ(Names(Derived->Rows), "Label,Mode,bEnabled,Pair,Switched,Numbers,Pairs,Offset,Target,Tag");
	// Defaults-only and hidden-category properties have no row; the advanced one comes last.
	EXPECT_EQ(Names(Base->Rows), "BaseNumber,ReadOnlyNumber,BaseFine");
	EXPECT_FALSE(Base->Rows[1].bEnabled);
	EXPECT_TRUE(Base->Rows[2].bAdvanced);
}
