/*
 * Computes view-model values on demand from the stored count and items; the large view model's
 * getters return a constant 0.
 */
#include "FixtureLargeViewModel.h"
#include "FixtureViewModel.h"

int32 UFixtureViewModel::GetDouble() const
{
	return _count * 2;
}

bool UFixtureViewModel::GetIsEmpty() const
{
	return _items.IsEmpty();
}

FName UFixtureViewModel::FindItem(int32 Index) const
{
	return _items.IsValidIndex(Index) ? _items[Index] : NAME_None;
}

int32 UFixtureLargeViewModel::GetAlpha() const
{
	return 0;
}

int32 UFixtureLargeViewModel::GetBeta() const
{
	return 0;
}
