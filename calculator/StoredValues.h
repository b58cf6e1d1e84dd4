// The sweep table: the output texts of every sweep step.
#pragma once

inline constexpr char kStoredValuesRevision[] =
    "%Z% Vennic QK0002:24 StoredValues.h $Revision: 1.2 $";
