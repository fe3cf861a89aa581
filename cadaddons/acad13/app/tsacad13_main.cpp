// TSACAD13: the AutoCAD R13 add-on as the program AutoCAD starts. It talks to AutoCAD over the
// ADS link whose descriptor AutoCAD passes ("-adslink FD") and runs its request loop until the
// link ends.
#include <cstdio>

#include "meru/acad13/ads_link.h"
#include "meru/acad13/tsacad13.h"

int main(int argc, char** argv) {
    auto host = meru::acad13::RemoteAdsHost::FromArguments(argc, argv);
    if (!host) {
        std::fprintf(stderr, "TSACAD13: an ADS program that AutoCAD starts (%s FD names its link)\n",
                     meru::acad13::kAdsLinkOption);
        return 2;
    }
    return meru::acad13::AdsMain(*host, argc, argv);
}
