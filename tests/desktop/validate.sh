#!/bin/sh
# The menu entry and the software-centre description, checked by the validators the desktops
# themselves use. Any remark fails the test, not only errors: a remark is worth a look.
# Usage: validate.sh entry <file.desktop>
#        validate.sh metainfo <file.metainfo.xml> <project-version>
set -u

skip_without() {
  command -v "$1" >/dev/null || { echo "skipped: $1 is not installed (install-deps.sh installs it)"; exit 77; }
}

case $1 in
  entry)
    skip_without desktop-file-validate
    # Silent when all is well; warnings and hints leave its exit status at 0.
    remarks=$(desktop-file-validate "$2" 2>&1) || { echo "$remarks"; exit 1; }
    [ -z "$remarks" ] || { echo "$remarks"; echo "FAIL: desktop-file-validate has remarks"; exit 1; }
    echo "$2: valid" ;;
  metainfo)
    skip_without appstreamcli
    report=$(appstreamcli validate --no-net "$2" 2>&1)
    status=$?
    echo "$report"
    # Information remarks do not fail the validator (a missing content rating is one); here they do.
    # Pedantic ones (P:) are matters of taste, such as capitals in the id. Two remarks are
    # accepted, each exactly:
    # - the game has no homepage, and inventing an address would be worse than none; appstream
    #   1.0 warns about that (and fails the validation for it), with no other element to stand in;
    # - <developer> is the form appstream 1.0 asks for, in place of <developer_name>; appstream
    #   0.16 does not know it yet and notes it as an unknown tag.
    accepted=': url-homepage-missing$|: unknown-tag developer$'
    remarks=$(echo "$report" | grep '^[EWI]:' | grep -Ev "$accepted")
    if [ -n "$remarks" ]; then echo "FAIL: appstreamcli has remarks"; exit 1; fi
    # Without remarks beyond those, a failed validation can only be the homepage warning's.
    if [ "$status" -ne 0 ] && ! echo "$report" | grep -q ': url-homepage-missing$'; then
      echo "FAIL: appstreamcli failed with status $status"; exit 1
    fi
    # The newest release, listed first, is the version being built.
    newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$2" | head -n 1)
    [ "$newest" = "$3" ] || { echo "FAIL: newest release in $2 is '$newest', the project is $3"; exit 1; } ;;
  *) echo "usage: validate.sh entry|metainfo <file> [version]"; exit 2 ;;
esac
