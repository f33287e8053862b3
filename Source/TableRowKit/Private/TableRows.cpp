/*
 * Constructs the row structures; each constructor sets just the fields its own struct declares, so
 * the base constructor sets Id for the excludable row with an identifier.
 */
#include "VELExcludableTableRow.h"
#include "VELExcludableTableRowWithId.h"
#include "VELTableRowBase.h"
#include "VELTableRowBaseWithId.h"
#include "VELTunableRowBase.h"

FVELTableRowBase::FVELTableRowBase() {}

FVELTableRowBaseWithId::FVELTableRowBaseWithId() : Id(NAME_None) {}

FVELExcludableTableRow::FVELExcludableTableRow()
{
	InclusionVersion = TEXT("");
}

FVELExcludableTableRowWithId::FVELExcludableTableRowWithId()
{
	InclusionVersion = TEXT("");
}

FVELTunableRowBase::FVELTunableRowBase() {}
