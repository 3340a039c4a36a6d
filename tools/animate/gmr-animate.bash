# bash completion for gmr-animate
_gmr_animate()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} prefix=
    # --opt=VALUE, whether or not readline split the word at "="
    if [[ $cur == --*=* ]]; then
        prev=${cur%%=*}
        prefix=$prev=
        cur=${cur#*=}
    elif [[ $cur == = ]]; then
        cur=
    elif [[ $prev == = && $COMP_CWORD -ge 2 ]]; then
        prev=${COMP_WORDS[COMP_CWORD-2]}
    fi
    COMPREPLY=()
    case $prev in
        --align) COMPREPLY=($(compgen -W "center left right" -- "$cur")) ;;
        --font) local IFS=$'\n'; COMPREPLY=($(compgen -W "$(fc-list : family 2>/dev/null | cut -d, -f1 | sort -u)" -- "$cur")) ;;
        --gray-chars|--caption|--size|--line-height|--fore|--back|--page|--interval|--rows|--cols|--same-size) return ;;
        *)
            if [[ -n $prefix ]]; then
                return
            elif [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--gray-chars= --sort-gray --caption= --font= --size= --bold --italic --line-height= --fore= --back=
            --page= --interval= --align= --rows= --cols= --same-size= --no-double-width --quiet --help --version" -- "$cur"))
                [[ ${COMPREPLY[0]} == *= ]] && compopt -o nospace 2>/dev/null
            else
                COMPREPLY=($(compgen -f -- "$cur"))
            fi
            return
            ;;
    esac
    [[ -n $prefix ]] && COMPREPLY=("${COMPREPLY[@]/#/$prefix}")
}
complete -o filenames -F _gmr_animate gmr-animate
