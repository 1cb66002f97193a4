#include "shared/foundation/text/Fingerprint.h"

#include <gtest/gtest.h>

TEST(Fingerprint, IsTheSha256DigestInColonSeparatedUpperCasePairs)
{
    EXPECT_EQ(Velmocommons::Sha256Fingerprint("abc"),
              "BA:78:16:BF:8F:01:CF:EA:41:41:40:DE:5D:AE:22:23:B0:03:61:A3:96:17:7A:9C:B4:10:FF:61:F2:00:15:AD");
    EXPECT_EQ(Velmocommons::Sha256Fingerprint("").substr(0, 8), "E3:B0:C4");
}
